// Shows the device-setting form on a page sized like the Device Settings stack and
// saves what the screen shows: one picture per group and per unusual row, scrolled to
// its top, and the whole scroll content rendered at once. With a .qm file it first switches the
// form's texts to that catalogue.
//   device_setting_screenshot OUTPUT_DIR [CATALOGUE.qm]

#include "DeviceSettingForm.h"
#include "StyleSheet.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextStream>
#include <QThread>
#include <QTranslator>

namespace {
void settle()
{
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(30);
    }
}

bool saveScreen(QWidget *window, const QString &path)
{
    settle();
    const QPoint at = window->mapToGlobal(QPoint(0, 0));
    const QPixmap shot = window->screen()->grabWindow(0, at.x(), at.y(), window->width(), window->height());
    return shot.save(path);
}
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc < 2) {
        err << "usage: device_setting_screenshot OUTPUT_DIR [CATALOGUE.qm]\n";
        return 2;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(outDir);
    applyApplicationStyleSheet(app);

    QStackedWidget stack;
    stack.resize(941, 511);
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("deviceSetting_stackedWidgetPage"));
    stack.addWidget(page);
    DeviceSettingForm form(page);

    QTranslator catalogue;
    QString suffix;
    if (argc > 2) {
        if (!catalogue.load(QString::fromLocal8Bit(argv[2]))) {
            err << "cannot load " << argv[2] << "\n";
            return 1;
        }
        QCoreApplication::installTranslator(&catalogue);
        form.retranslate();
        suffix = QStringLiteral("-zh");
    }

    stack.move(20, 20);
    stack.show();
    // The groups, then the rows that differ most from their neighbours.
    const QList<QWidget *> anchors = {form.groupBox_2, form.cellularSetting_gb, form.dataCollectionSetting_gb,
                                      form.calibrationSetting_gb, form.alarmSetting_gb, form.thresholdSetting_gb,
                                      form.calibrationY6_frame, form.calibrationSettingCo2_frame,
                                      form.calibrationSettingDistance_frame, form.thresholdSettingPAR_frame};
    const QStringList names = {"basic", "cellular", "data-collection", "calibration", "alarm", "threshold",
                               "basic-calibration", "calibration-co2", "calibration-distance", "threshold-par"};
    QWidget *content = form.deviceSetting_scrollAreaWidget;
    int failures = 0;
    for (int i = 0; i < anchors.size(); ++i) {
        settle();
        form.deviceSetting_ScrollArea->verticalScrollBar()->setValue(anchors.at(i)->mapTo(content, QPoint(0, 0)).y() - 8);
        const QString path = QStringLiteral("%1/device-setting%2-%3-%4.png").arg(outDir, suffix).arg(i + 1).arg(names.at(i));
        if (!saveScreen(&stack, path))
            ++failures;
        else
            err << path << "\n";
    }
    const QString whole = QStringLiteral("%1/device-setting%2-content.png").arg(outDir, suffix);
    if (!content->grab().save(whole))
        ++failures;
    else
        err << whole << "\n";
    return failures ? 1 : 0;
}
