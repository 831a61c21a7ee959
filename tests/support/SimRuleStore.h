#ifndef SIMRULESTORE_H
#define SIMRULESTORE_H

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <mutex>
#include <optional>

// The rule memory of a simulated controller, for SimDevice::setHandler: SETs of the rule
// sub-commands are stored by (code, rule[, part]) and GETs of the same address answer the
// stored bytes (a SET payload without its addressing bytes). Written from the wire tables.
class SimRuleStore
{
public:
    // Whole answer frame for a rule GET or SET, nothing for any other request.
    std::optional<QByteArray> handle(uint8_t type, const QByteArray &payload);

    // Seeds the answer of one address, e.g. address {0x05, 3} for rule 3's header.
    void setRecord(const QByteArray &address, const QByteArray &answer);
    bool holds(const QByteArray &address) const;
    QByteArray record(const QByteArray &address) const;
    // SETs of this code for this rule are refused (code 0: every rule SET of the rule).
    void refuseSets(uint8_t code, uint8_t rule);
    // A GET of exactly this address gets no answer.
    void silenceGet(const QByteArray &address);
    int getCount() const;

    static int addressLength(uint8_t code);

private:
    mutable std::mutex mutex;
    QMap<QByteArray, QByteArray> records;
    QSet<QByteArray> silent;
    QSet<int> refused; // code << 8 | rule
    int gets = 0;
};

#endif // SIMRULESTORE_H
