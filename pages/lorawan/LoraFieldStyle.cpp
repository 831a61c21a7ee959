/*
 * Returns the two style sheets of the LoRaWAN line edits. normalEdit is a full QLineEdit sheet
 * with hover and focus borders, so setting it replaces the red errorEdit border. errorEdit is a
 * bare declaration list that styles the widget itself.
 */
#include "lorawan/LoraFieldStyle.h"

namespace LoraFieldStyle {

QString normalEdit()
{
    return QStringLiteral("QLineEdit{background-color:#ffffff;border:1px solid #a1a1a1;font-size:13px;"
                          "font-family:'Arial';}"
                          "QLineEdit:hover{border:1px solid rgb(58, 65, 70);}"
                          "QLineEdit:focus{border:1px solid rgb(94, 154, 234);}");
}

QString errorEdit()
{
    return QStringLiteral("border:2px solid rgb(225,0,0);font-size:13px;font-family:'Arial'");
}

}
