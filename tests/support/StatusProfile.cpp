/*
 * Loads a JSON device profile and turns its "get" table into a SimDevice handler that answers GET
 * requests by the longest matching hex prefix. List answers advance per prefix through a counter
 * shared by every handler made from the profile, so rewind() restarts them all. handler() copies
 * the table, so setAnswer affects only handlers made afterwards.
 */
#include "StatusProfile.h"

#include "AppDirectory.h"
#include "SimDevice.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>

QString StatusProfile::dataPath(const QString &name)
{
    return QStringLiteral(RENDIVO_TEST_DATA "/status/%1.json").arg(name);
}

StatusProfile::StatusProfile(const QString &name)
{
    QFile file(dataPath(name));
    // A missing file or unparsable JSON leaves json empty, which isValid reports.
    if (file.open(QIODevice::ReadOnly))
        json = QJsonDocument::fromJson(file.readAll()).object();
}

void StatusProfile::setAnswer(const QString &prefix, const QJsonValue &answer)
{
    QJsonObject gets = json.value("get").toObject();
    gets.insert(prefix, answer);
    json.insert("get", gets);
}

static QByteArray answerBytes(const QString &text)
{
    if (text.startsWith(QLatin1String("t:")))
        return text.mid(2).toLatin1();
    return QByteArray::fromHex(text.toLatin1());
}

void StatusProfile::install(SimDevice &device)
{
    device.setHandler(handler());
}

SimDevice::Handler StatusProfile::handler() const
{
    const QJsonObject gets = json.value("get").toObject();
    std::shared_ptr<Turns> state = turns;
    return [gets, state](uint8_t type, const QByteArray &payload) -> std::optional<QByteArray> {
        if (type != 0x04)
            return std::nullopt;
        // toHex gives lowercase hex, and keys are compared case-sensitively, so profile prefixes
        // must be lowercase.
        const QString request = QString::fromLatin1(payload.toHex());
        QString best;
        for (auto it = gets.constBegin(); it != gets.constEnd(); ++it)
            if (request.startsWith(it.key()) && it.key().size() > best.size())
                best = it.key();
        if (best.isEmpty())
            return std::nullopt;
        QJsonValue answer = gets.value(best);
        if (answer.isArray()) {
            const QJsonArray list = answer.toArray();
            std::lock_guard<std::mutex> lock(state->mutex);
            // A list of three answers gives turns 0, 1, 2, then the third answer on every later
            // request.
            const int turn = state->used[best]++;
            answer = list.at(qMin(turn, list.size() - 1));
        }
        if (answer.isNull())
            return std::nullopt;
        // A non-string answer converts to an empty text and is sent as an empty payload.
        return SimDevice::frame(0x84, answerBytes(answer.toString()));
    };
}

void StatusProfile::writeConfig() const
{
    QSettings settings(AppDirectory::configFile(), QSettings::IniFormat);
    const QJsonObject config = json.value("config").toObject();
    // Keys of the form group/key land in that INI group; each value is stored as text.
    for (auto it = config.constBegin(); it != config.constEnd(); ++it)
        settings.setValue(it.key(), it.value().toString());
}

void StatusProfile::rewind()
{
    std::lock_guard<std::mutex> lock(turns->mutex);
    turns->used.clear();
}
