#ifndef WORKERCODES_H
#define WORKERCODES_H

// The codes of the worker's answers, header only, so that the window's widget-free phrase
// table can name them without the worker.

// Stages reported by retConnect(ret, ok); ok is the stage's result, 0 for success.
enum ConnectStage {
    CONNECT_STAGE_PORT_OPEN = 0,
    CONNECT_STAGE_LOGIN = 1,
    CONNECT_STAGE_NFC_READER = 2,
    CONNECT_STAGE_NFC_TAG = 3,
    CONNECT_STAGE_NFC_IMAGE = 4,
    CONNECT_STAGE_NFC_POWER = 5
};

// Error types of commandError(count, type, desc); the window shows each with its own text.
enum CommandErrorType {
    CMD_ERROR_SET_COMMAND = 0,
    CMD_ERROR_READ_COMMANDS = 1,
    CMD_ERROR_DEVICE_CONNECT = 2,
    CMD_ERROR_DISCONNECTED = 3,
    CMD_ERROR_SET_ITEM = 4,
    CMD_ERROR_PASSWORD = 5,
    CMD_ERROR_READ_ITEM = 6,
    CMD_ERROR_SET_APPLICATION = 7,
    CMD_ERROR_READ_APPLICATION = 8,
    CMD_ERROR_SET_CHANNEL = 9,
    CMD_ERROR_READ_CHANNEL = 10,
    CMD_ERROR_READ_STATUS = 11,
    CMD_ERROR_CERTIFICATE = 12,
    CMD_ERROR_READ_FAILED = 13,
    CMD_ERROR_NFC_RESULT = 14,
    CMD_ERROR_TIME_SYNC = 15
};

#endif // WORKERCODES_H
