#ifndef APPLICATIONMODE_H
#define APPLICATIONMODE_H

// Application modes of the cellular controllers (WVP_CMD_APPLICATION_MODE): the cloud
// connection the device runs.
enum APP_MODE {
    APP_MODE_TCP = 2,
    APP_MODE_UDP = 3,
    APP_MODE_AWS = 4,
    APP_MODE_CLOUD = 5,
    APP_MODE_MQTT = 6,
    APP_MODE_ALIYUN = 7,
    APP_MODE_ONENET = 8
};

#endif // APPLICATIONMODE_H
