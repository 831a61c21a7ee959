#ifndef LORARECORDS_H
#define LORARECORDS_H

// The LoRaWAN records the window tests hand to the window as the worker would send them.

#include "GET_LORA_GENGERAL_INFO.h"

// An EU868 device with its keys shown, three channels, a frame counter past 2^31.
inline GET_LORA_GENGERAL_INFO eu868LoraRecord()
{
    GET_LORA_GENGERAL_INFO r;
    r.workingMode = "0";
    r.joinType = "0";
    r.adrMode = "0";
    r.networkId = "001213";
    r.devAddr = "12345678";
    r.devEui = "70b3d57ed00001a2";
    r.appEui = "8899aabbccddeeff";
    r.networkSessionkey = "000102030405060708090a0b0c0d0e0f";
    r.appSessionKey = "101112131415161718191a1b1c1d1e1f";
    r.appKey = "202122232425262728292a2b2c2d2e2f";
    r.receiveDelay1 = "1000";
    r.receiveDelay2 = "2000";
    r.joinDelay1 = "5000";
    r.txPower = "3";
    r.appPort = "85";
    r.rs232Port = "33";
    r.comfirmMode = "2";
    r.rejoinMode = "1";
    r.rejoinModeCount = "5";
    r.as923ChannelPlan = "0";
    r.channelPlanSupport = "0";
    r.paramWord = "0007";
    r.loraVersion = "2";
    r.fre0 = "868100000";
    r.fre1 = "868300000";
    r.fre2 = "868500000";
    r.fre3 = "0";
    r.fre4 = "0";
    r.fre5 = "0";
    r.fre6 = "0";
    r.fre7 = "0";
    r.datarate = "3";
    r.rx2Fre = "869525000";
    r.rx2Datarate = "3";
    r.dutyCycle = "16";
    r.dutyCycleSwitch = "1";
    r.joinTrials = "8";
    r.retx = "3";
    r.actTimeout = "2000";
    r.frequenceIndex = "4";
    r.uplinkFrameCounter = "2147483648";
    r.downlinkFrameCounter = "42";
    r.channelMask1 = r.channelMask2 = r.channelMask3 = r.channelMask4 = r.channelMask5 = "0000";
    r.linkwanFreMode = "1";
    return r;
}

#endif // LORARECORDS_H
