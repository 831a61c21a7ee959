#ifndef STATUSPROFILE_H
#define STATUSPROFILE_H

#include "SimDevice.h"

#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <mutex>

// A simulated device model for the status read, from tests/data/status/<name>.json:
//   "get":    request prefix (hex) -> answer; "t:" starts a text, else hex; a list is
//             answered in turn (the last one repeats), null leaves that request unanswered
//   "config": config.ini values (group/key -> text) the read looks up
//   "record": the expected GET_DEVICE_INFO members (all others empty)
//   "worker": expected worker members; "frames": GET frames of one read; "monitor": started
class StatusProfile
{
public:
    explicit StatusProfile(const QString &name);

    bool isValid() const { return !json.isEmpty(); }
    // Replaces the answer to one request prefix (null: the request goes unanswered).
    void setAnswer(const QString &prefix, const QJsonValue &answer);
    // Answers the profile's GETs on device (replacing its handler).
    void install(SimDevice &device);
    // The same answers as a handler, for a device that answers more than the status GETs.
    SimDevice::Handler handler() const;
    // Starts every answer list from its first answer again (for one more read).
    void rewind();
    // Writes the profile's config.ini values into the application directory.
    void writeConfig() const;

    QVariantMap record() const { return json.value("record").toObject().toVariantMap(); }
    QVariantMap workerMembers() const { return json.value("worker").toObject().toVariantMap(); }
    int frames() const { return json.value("frames").toInt(); }
    bool monitor() const { return json.value("monitor").toBool(); }

    static QString dataPath(const QString &name);

private:
    QJsonObject json;
    struct Turns
    {
        std::mutex mutex;
        QHash<QString, int> used;
    };
    std::shared_ptr<Turns> turns = std::make_shared<Turns>();
};

#endif // STATUSPROFILE_H
