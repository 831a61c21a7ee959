#ifndef PAGEEDITFIELDS_H
#define PAGEEDITFIELDS_H

#include "general/PageFields.h"

#include <QCheckBox>
#include <QComboBox>

class QLineEdit;
class QPushButton;
class QWidget;

// What the settings pages' Save slots do alike with their widgets: read the named line edits
// into PageFields, give named fields a style, move the focus, and read the cloud settings
// both the cellular General page and the Modbus-family Basic tab carry.
namespace PageEditFields {

// The named edits under page; a name the page lacks is reported (reportMissingName) under
// pageLabel and passed over.
PageFields read(const QWidget *page, const char *const *names, int count, const char *pageLabel);
// The named widgets under page get style (names the page lacks are passed over; a widget that
// has it already is left alone).
void restyle(const QWidget *page, const char *const *names, int count, const char *style);
void restyle(const QWidget *page, const QStringList &names, const char *style);
// The named widget under page takes the focus; an empty or unknown name does nothing.
void focus(const QWidget *page, const QString &name);
// A file pair's Delete buttons come on once either of its file edits names a file.
void enableDeletesIfNamed(const QLineEdit *a, const QLineEdit *b, QPushButton *x, QPushButton *y);

// The cloud settings' widgets of one page.
struct CloudWidgets
{
    const QCheckBox *changePwd;
    const QComboBox *networkType;
    const QComboBox *aliyunQoS;
    const QComboBox *gpioType;
    const QCheckBox *customHeartbeat;
    const QCheckBox *requireResponse;
    const QCheckBox *mqttTls;
    const QCheckBox *mqttUserCre;

    // Into the page's save record, whose fields carry the same names on both pages.
    template <typename Input>
    void readInto(Input &in) const
    {
        in.changePwdChecked = changePwd->isChecked();
        in.networkType = networkType->currentData().toInt();
        in.aliyunQoS = aliyunQoS->currentText();
        in.gpioTypeIndex = gpioType->currentIndex();
        // A box the page does not show counts as not ticked.
        in.customHeartbeatShownChecked = customHeartbeat->isVisible() && customHeartbeat->isChecked();
        in.requireResponseShownChecked = requireResponse->isVisible() && requireResponse->isChecked();
        in.mqttTlsChecked = mqttTls->isChecked();
        in.mqttUserCreChecked = mqttUserCre->isChecked();
    }
};

}

#endif // PAGEEDITFIELDS_H
