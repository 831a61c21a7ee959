#ifndef LORAFIELDSTYLE_H
#define LORAFIELDSTYLE_H

#include <QString>

// The normal style of the LoRaWAN page's line edits, which also takes a red error border away.
namespace LoraFieldStyle {
QString normalEdit();
}

#endif // LORAFIELDSTYLE_H
