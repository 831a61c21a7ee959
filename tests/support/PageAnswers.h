#ifndef PAGEANSWERS_H
#define PAGEANSWERS_H

#include <QString>

class SimDevice;

// GET answers of the simulated device for the pages of a connected window, for the programs
// that drive the real window through whole pages (pictures, benchmarks).
namespace PageAnswers {

// The status answers of a device model from its profile, as plain GET answers that later
// answers can replace.
void status(SimDevice &device, const QString &profile);
// The Application page's settings of a controller with SMS control and reports.
void application(SimDevice &device);
// The cloud settings of a DU4-series controller (KQ4681): TCP servers and an MQTT broker.
void cloud(SimDevice &device);
// The Z9 page's settings of a KQ23Z9 (hardware 3.0): an output and a counter, an analog
// input in volts, RS485 with two channels.
void z9(SimDevice &device);
// A KQ4683 in TCP mode: the RS485 port with its LoRaWAN bridge, the RS232 port in
// transparent TCP mode with its first link up (configuration version 19, long port records).
void modbusPorts(SimDevice &device);

}

#endif // PAGEANSWERS_H
