#include <QtTest>
#include <QMainWindow>
#include <QPushButton>
#include <QStackedWidget>

#include "ui_zelktool.h"

class TestMainForm : public QObject
{
    Q_OBJECT
private slots:
    void defaultPages();
};

void TestMainForm::defaultPages()
{
    QMainWindow window;
    Ui_zelkTool ui;
    ui.setupUi(&window);
    QCOMPARE(ui.stackedWidget->count(), 10);
    QCOMPARE(ui.stackedWidget->currentWidget(), ui.page_2);
    QCOMPARE(ui.status_stackedWidget->currentWidget(), ui.widget_198);
    QCOMPARE(ui.general_stackedWidget->currentWidget(), ui.page_5);
}

QTEST_MAIN(TestMainForm)
#include "tst_main_form.moc"
