#include "StyleSheet.h"

#include <QApplication>
#include <QFile>

void applyApplicationStyleSheet(QApplication &app)
{
    QFile file(QStringLiteral(":/new/image/rendivoElement.qss"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    file.close();
    // Latin-1 text up to the first zero byte.
    app.setStyleSheet(QString::fromLatin1(bytes.constData()));
}
