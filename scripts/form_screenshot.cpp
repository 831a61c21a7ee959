// Shows the main form under the application style sheet with chosen pages
// current and saves one PNG per view. Used by scripts/screenshot-form.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QTranslator>

#include "FormTexts.h"
#include "MainFormSetup.h"

#include "ui_zelktool.h"

// Each entry of views is shown in turn. The words in its file name pick the main page, the inner
// pages, the tabs and the scroll positions. After a short wait the window is grabbed into
// OUTPUT_DIR under that name. The program exits with 2 on a wrong argument count, 1 if the style
// sheet resource is missing, and otherwise 1 if any view failed.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    // The directory is not created here, so one that does not exist makes every save below fail.
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // The pictures are only meant to show the styled form, so a missing resource stops the run
    // before any window is built.
    QFile qss(":/new/image/rendivoElement.qss");
    if (!qss.open(QIODevice::ReadOnly)) {
        fprintf(stderr, "style sheet resource missing\n");
        return 1;
    }
    app.setStyleSheet(QString::fromUtf8(qss.readAll()));

    QMainWindow window;
    Ui_zelkTool ui;
    // setupMainForm fills ui for the window. FormTexts keeps ui so that the zh_CN views can have
    // their texts set again after the catalogue is installed.
    setupMainForm(&ui, &window);
    FormTexts texts(&ui);
    // As the window shell shows it: fixed and frameless.
    window.setWindowFlags(Qt::FramelessWindowHint);
    // The fixed size gives every PNG the same dimensions.
    window.setFixedSize(1225, 740);
    window.show();

    // A null statusLayout leaves the status stack as the previous view set it, because nothing
    // else resets it.
    struct View { const char *file; QWidget *page; QWidget *statusLayout; };
    // The order matters: once the catalogue is installed it is never removed, so every zh_CN entry
    // sits after all the English ones.
    const View views[] = {
        {"serial_page.png", ui.serial_page, nullptr},
        {"serial_page_reconnect.png", ui.serial_page, nullptr},
        {"status_page_list.png", ui.status_page, ui.widget_198},
        {"status_page_grid.png", ui.status_page, ui.widget_197},
        {"device_settings_page.png", ui.page_13, nullptr},
        {"general_page.png", ui.page_2, nullptr},
        {"general_page_cellular_scrolled.png", ui.page_2, nullptr},
        {"general_page_modbus_basic.png", ui.page_2, nullptr},
        {"general_page_modbus_basic_scrolled.png", ui.page_2, nullptr},
        {"general_page_modbus_rs485.png", ui.page_2, nullptr},
        {"general_page_modbus_rs232.png", ui.page_2, nullptr},
        {"application_page.png", ui.page_3, nullptr},
        {"application_page_scrolled.png", ui.page_3, nullptr},
        {"lorawan_page_basic.png", ui.page_10, nullptr},
        {"lorawan_page_basic_scrolled.png", ui.page_10, nullptr},
        {"lorawan_page_basic_bottom.png", ui.page_10, nullptr},
        {"lorawan_page_channel_single_bottom.png", ui.page_10, nullptr},
        {"lorawan_page_channel_fixed_bottom.png", ui.page_10, nullptr},
        {"lorawan_page_advanced_bottom.png", ui.page_10, nullptr},
        {"lorawan_page_channel_fixed.png", ui.page_10, nullptr},
        {"lorawan_page_channel_single.png", ui.page_10, nullptr},
        {"lorawan_page_advanced.png", ui.page_10, nullptr},
        {"channel_page.png", ui.page_8, nullptr},
        {"channel_page_scrolled.png", ui.page_8, nullptr},
        {"command_table_page.png", ui.setting_page, nullptr},
        {"command_editor_page.png", ui.page, nullptr},
        {"maintenance_page.png", ui.upgrade_page, nullptr},
        {"maintenance_page_backup.png", ui.upgrade_page, nullptr},
        {"general_page_z9_basic.png", ui.page_2, nullptr},
        {"general_page_z9_serial.png", ui.page_2, nullptr},
        {"general_page_z9_serial_channels.png", ui.page_2, nullptr},
        {"general_page_z9_serial_channels_bottom.png", ui.page_2, nullptr},
        {"general_page_z9_gpio.png", ui.page_2, nullptr},
        {"general_page_z9_gpio_bottom.png", ui.page_2, nullptr},
        {"general_page_z9_ai.png", ui.page_2, nullptr},
        {"status_page_list_zh_CN.png", ui.status_page, ui.widget_198},
        {"general_page_cellular_zh_CN.png", ui.page_2, nullptr},
        {"general_page_modbus_rs232_zh_CN.png", ui.page_2, nullptr},
        {"lorawan_page_basic_zh_CN.png", ui.page_10, nullptr},
        {"lorawan_page_channel_fixed_zh_CN.png", ui.page_10, nullptr},
        {"lorawan_page_channel_single_zh_CN.png", ui.page_10, nullptr},
        {"lorawan_page_advanced_zh_CN.png", ui.page_10, nullptr},
        {"channel_page_zh_CN.png", ui.page_8, nullptr},
        {"command_table_page_zh_CN.png", ui.setting_page, nullptr},
        {"command_editor_page_zh_CN.png", ui.page, nullptr},
        {"maintenance_page_zh_CN.png", ui.upgrade_page, nullptr},
        {"maintenance_page_backup_zh_CN.png", ui.upgrade_page, nullptr},
        {"general_page_z9_basic_zh_CN.png", ui.page_2, nullptr},
        {"general_page_z9_serial_channels_zh_CN.png", ui.page_2, nullptr},
        {"general_page_z9_gpio_zh_CN.png", ui.page_2, nullptr},
        {"general_page_z9_ai_zh_CN.png", ui.page_2, nullptr},
    };
    // The catalogue that lrelease puts beside the program.
    QTranslator chinese;
    // The path is built from the program's own directory, not from the working directory.
    const QString qm = QCoreApplication::applicationDirPath() + "/translations/zh_CN.qm";
    int failures = 0;
    for (const View &v : views) {
        ui.stackedWidget->setCurrentWidget(v.page);
        // Only the status views switch between the list and grid layouts.
        if (v.statusLayout)
            ui.status_stackedWidget->setCurrentWidget(v.statusLayout);
        // The window shows the button before a connection, the panel after one.
        const bool reconnect = QByteArray(v.file).contains("reconnect");
        // Only serial_page_reconnect.png contains "reconnect", so it is the only view that shows
        // the panel instead of the button.
        ui.serialInfobtn->setVisible(!reconnect);
        ui.reconnect_frame->setVisible(reconnect);
        // The General page's inner page and Modbus tab, and how far down the view is scrolled.
        const QByteArray file(v.file);
        // These are set for every view, not only General ones. For example,
        // general_page_modbus_rs485.png gives page_7 and tab 1, while any name without "modbus"
        // gives page_5.
        ui.general_stackedWidget->setCurrentWidget(file.contains("modbus") ? ui.page_7 : ui.page_5);
        ui.tabWidget_3->setCurrentIndex(file.contains("rs485") ? 1 : file.contains("rs232") ? 2 : 0);
        // The Maintenance page's tab.
        ui.tabWidget_5->setCurrentIndex(file.contains("backup") ? 1 : 0);
        // The LoRaWAN tab, and which Channel page it shows.
        ui.tabWidget_2->setCurrentIndex(file.contains("channel") ? 1 : file.contains("advanced") ? 2 : 0);
        // "single" picks page_6, and anything else picks page_11, so
        // lorawan_page_channel_fixed.png shows page_11.
        ui.loraChannel_stackedWidget->setCurrentWidget(file.contains("single") ? ui.page_6 : ui.page_11);
        for (QScrollArea *area : {ui.scrollArea_2, ui.serialBasic_scrollArea, ui.scrollArea, ui.loraBasic_scrollArea,
                                  ui.channel_scrollArea, ui.scrollArea_3, ui.loraAdvanced_scrollArea,
                                  ui.mudbusChannel_scrollArea}) {
            // The maximum is read per area, because each scroll area has its own content height.
            const int end = area->verticalScrollBar()->maximum();
            // "bottom" wins over "scrolled". For example, with a maximum of 600, a "scrolled" name
            // sets 300 and any other name sets 0.
            area->verticalScrollBar()->setValue(file.contains("bottom") ? end : file.contains("scrolled") ? end / 2 : 0);
        }
        // The Z9 page's tab, and where its Serial and GPIO tabs are scrolled to.
        if (file.contains("z9")) {
            // This overrides the inner page chosen above, since the Z9 names do not contain
            // "modbus".
            ui.general_stackedWidget->setCurrentWidget(ui.page_12);
            // "serial" is tested first, so general_page_z9_serial_channels.png gives tab 1.
            ui.tabWidget_4->setCurrentIndex(file.contains("serial") ? 1 : file.contains("gpio") ? 2
                                            : file.contains("_ai") ? 3 : 0);
            // Without this step, the positions read below could come from a tab that has not yet
            // been laid out.
            QCoreApplication::processEvents();   // lay the tab out before measuring it
            // The y of the twentieth channel row within the serial scroll content. A "bottom" name
            // scrolls to 300 pixels above it; for example, 1500 gives 1200. setValue keeps the
            // value inside the bar's range.
            const int lastRow = ui.z9Channel20_frame->mapTo(ui.z9Serial_scrollAreaWidget, QPoint()).y();
            QScrollBar *serial = ui.z9Serial_scrollArea->verticalScrollBar();
            // The group box's y is taken within its own parent, and it is used as the scroll value
            // that brings the channel group to the top.
            serial->setValue(file.contains("bottom") ? lastRow - 300 : file.contains("channels") ? ui.z9ChannelSet_gb->y() : 0);
            QScrollBar *gpio = ui.z9GPIO_scrollArea->verticalScrollBar();
            // Only the "bottom" GPIO view scrolls; every other Z9 view starts at the top.
            gpio->setValue(file.contains("bottom") ? gpio->maximum() : 0);
        }
        // The catalogue is loaded again for each zh_CN view. If loading fails, that view is
        // counted as a failure and skipped without being saved.
        if (QByteArray(v.file).contains("zh_CN")) {
            if (!chinese.load(qm)) {
                fprintf(stderr, "could not load %s\n", qPrintable(qm));
                ++failures;
                continue;
            }
            app.installTranslator(&chinese);
            // Installing the translator alone does not change texts that are already set, so
            // FormTexts sets them again on the whole window.
            texts.retranslate(&window);
        }
        // A 200 ms local event loop lets the layout and painting catch up with the changes above
        // before the grab.
        QEventLoop loop;
        QTimer::singleShot(200, &loop, &QEventLoop::quit);
        loop.exec();
        const QString path = out.filePath(QString::fromLatin1(v.file));
        // grab() renders the window widget itself, so other windows on the screen do not appear in
        // the picture.
        if (!window.grab().save(path)) {
            fprintf(stderr, "could not write %s\n", qPrintable(path));
            ++failures;
        } else {
            printf("%s\n", qPrintable(path));
        }
    }
    return failures ? 1 : 0;
}
