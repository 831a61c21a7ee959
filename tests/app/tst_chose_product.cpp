/*
 * Tests the product chooser dialog: its name, its fixed size and the seven models its combo box
 * lists in order, then that Save accepts with the chosen model and Cancel rejects with none.
 */
#include "choseProduct.h"

#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class tst_ChoseProduct : public QObject
{
    Q_OBJECT

private slots:
    void listsTheModels();
    void buttons_data();
    void buttons();
};

void tst_ChoseProduct::listsTheModels()
{
    choseProduct dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("choseProduct"));
    QCOMPARE(dialog.size(), QSize(310, 202));
    QComboBox *combo = dialog.findChild<QComboBox *>("comboBox");
    QVERIFY(combo);
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    QCOMPARE(items, (QStringList{"KQ2681", "KQ4681", "KQ4682", "KQ4683", "KQ2383", "KQ2382", "KQ2381"}));
    // No model is set until Save is pressed.
    QVERIFY(dialog.product.isEmpty());
}

void tst_ChoseProduct::buttons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("product");
    QTest::newRow("Save") << "generalSave_btn" << 1 << "KQ2383";
    QTest::newRow("Cancel") << "generalSave_btn_2" << 0 << "";
}

void tst_ChoseProduct::buttons()
{
    QFETCH(QString, button);
    QFETCH(int, result);
    QFETCH(QString, product);
    choseProduct dialog;
    // Index 4 is "KQ2383" in the list above, the model Save is expected to store.
    dialog.findChild<QComboBox *>("comboBox")->setCurrentIndex(4);
    QPushButton *target = dialog.findChild<QPushButton *>(button);
    QVERIFY(target);
    // Queued, so the click runs inside the event loop that exec() starts; a click before exec()
    // would find no loop to end.
    QTimer::singleShot(0, target, &QPushButton::click);
    // 1 is QDialog::Accepted and 0 Rejected; either button also hides the dialog.
    QCOMPARE(dialog.exec(), result);
    QCOMPARE(dialog.product, product);
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(tst_ChoseProduct)
#include "tst_chose_product.moc"
