#ifndef LORAFIELDSTYLE_H
#define LORAFIELDSTYLE_H

#include <QString>

// The styles of the LoRaWAN page's line edits: the normal one, which also takes a red error
// border away, and the error border of a refused field.
namespace LoraFieldStyle {
QString normalEdit();
// The red border of a field a save refused.
QString errorEdit();
}

#endif // LORAFIELDSTYLE_H
