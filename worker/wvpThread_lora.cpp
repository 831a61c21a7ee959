// The Channel tab of a LoRaWAN write: channel masks and channel table, written with the
// LoRaWAN parameter SET at the offsets of the connected device's layout.

#include "wvpThread.h"

#include "LoraChannelEncoder.h"
#include "qwvp.h"

#include <QDebug>
#include <QVariantMap>
#include <cstdio>

bool wvpThread::buildChannelEnableList(QVariantList list)
{
    const LoraChannelEncoder::EnableWords words = LoraChannelEncoder::channelEnableWords(list, productName);
    session->wvp_set_lora_param(reinterpret_cast<const uint8_t *>(words.word1.constData()),
                                LoraChannelEncoder::MASK_WORD1_INDEX, uint16_t(words.word1.size()));
    qDebug() << "buildChannelEnableList" << productName;
    // The words in their 64-byte conversion buffer, as the device engineers read it.
    QByteArray buffer = words.words2to6;
    buffer.append(QByteArray(64 - buffer.size(), '\0'));
    std::printf("%s\n", buffer.toHex().constData());
    std::fflush(stdout);
    // Sent whatever became of word 1; neither result is looked at.
    session->wvp_set_lora_param(reinterpret_cast<const uint8_t *>(words.words2to6.constData()),
                                uint8_t(words.wordsIndex), uint16_t(words.words2to6.size()));
    return true;
}

int wvpThread::buildChannelMask(QVariantList list)
{
    const QVariantMap channels = list.value(0).toMap().value(QStringLiteral("loraChannel")).toMap();
    QStringList frequencies;
    for (int n = 0; n < LoraChannelEncoder::CONFIGURABLE_CHANNELS; ++n)
        frequencies << channels.value(QStringLiteral("fre%1").arg(n)).toString();
    qDebug() << "buildChannelMask" << frequencies << channels.value(QStringLiteral("channemMask")).toString();
    const QByteArray payload = LoraChannelEncoder::channelMaskPayload(list, productName);
    return session->wvp_set_lora_param(reinterpret_cast<const uint8_t *>(payload.constData()),
                                       LoraChannelEncoder::MASK_WORD1_INDEX, uint16_t(payload.size()));
}
