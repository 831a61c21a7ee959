/*
 * Prepares and writes the SMS text file. frameRequest gives the copy of the slots that is sent to
 * ask for frames, baseName strips the dialog's suffix, and fileBytes lays out the
 * password-prefixed lines. write replaces the file, calling removeOld first.
 */
#include "SmsTextFile.h"

#include <QFile>
#include <QStringList>
#include <QVariantMap>

namespace SmsTextFile {

QVariantList frameRequest(const QVariantList &slotMaps)
{
    QVariantList request;
    for (const QVariant &slot : slotMaps) {
        // Each map is a local copy, so setting the flags here leaves the caller's list unchanged.
        QVariantMap command = slot.toMap();
        for (const char *key : {"if_cbx", "then1_cbx", "then2_cbx", "then3_cbx", "outputmap"})
            command.insert(QLatin1String(key), command.value(QLatin1String(key)).toMap());
        command.insert(QStringLiteral("saveToDev"), true);
        command.insert(QStringLiteral("isOnlyKqp"), true);
        request.append(command);
    }
    return request;
}

QString baseName(const QString &chosen)
{
    static const QString suffix = QStringLiteral(".txt");
    return chosen.endsWith(suffix, Qt::CaseSensitive) ? chosen.left(chosen.size() - suffix.size()) : chosen;
}

QByteArray fileBytes(const QString &chunks, const QString &password)
{
    QString text;
    // For example, "A\nB\n" splits into "A", "B" and "", giving "pw;A\r\n", "pw;B\r\n" and the
    // closing "\r\n". Empty chunks give only "\r\n".
    const QStringList parts = chunks.split(QLatin1Char('\n'));
    // The part after the last line feed is no chunk.
    for (int i = 0; i + 1 < parts.size(); ++i)
        text += password + QLatin1Char(';') + parts.at(i) + QStringLiteral("\r\n");
    text += QStringLiteral("\r\n");
    return text.toLocal8Bit();
}

bool removeOld(const QString &path)
{
    return !QFile::exists(path) || QFile::remove(path);
}

bool write(const QString &path, const QByteArray &bytes)
{
    if (!removeOld(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write or a failed flush fails the save. After close, the device error is checked as
    // well.
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

}
