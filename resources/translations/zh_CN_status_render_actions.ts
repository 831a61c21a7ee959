<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>zelkTool</name>
    <message>
        <source>OFF</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Not registered on network</source>
        <translation>未注册网络</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>已注册</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>已激活</translation>
    </message>
    <message>
        <source>De-Activate</source>
        <translation>未激活</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Current raw value:</source>
        <translation>当前原始值：</translation>
    </message>
    <message>
        <source>Final value:</source>
        <translation>最终值：</translation>
    </message>
    <message>
        <source>Set the temperature unit displayed on the status page. </source>
        <translation>设置状态页显示的温度单位。</translation>
    </message>
    <message>
        <source>Set the temperature unit displayed on the screen and status page. </source>
        <translation>设置屏幕和状态页显示的温度单位。</translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>注意：</translation>
    </message>
    <message>
        <source>1. The temperature reported by the device is mainly the value of °C. </source>
        <translation>1. 设备上报的温度以°C数值为准。</translation>
    </message>
    <message>
        <source>2. After changing the temperature unit, it is necessary to modify the value of relevant threshold setting.</source>
        <translation>2. 修改温度单位后，需相应修改相关阈值设置的数值。</translation>
    </message>
    <message>
        <source>If water leakage occurs, the alarm reporting interval and the alarm reporting times can be set as follows.</source>
        <translation>发生漏水时，可按如下设置告警上报间隔和告警上报次数。</translation>
    </message>
    <message>
        <source>If someone invades, the alarm reporting interval and the alarm reporting times can be set as follows.</source>
        <translation>有人入侵时，可按如下设置告警上报间隔和告警上报次数。</translation>
    </message>
    <message>
        <source>Mode1(display time,Temp and RH)</source>
        <translation>模式1（显示时间、温度和湿度）</translation>
    </message>
    <message>
        <source>Mode2(display Temp,RH,Lum)</source>
        <translation>模式2（显示温度、湿度、光照）</translation>
    </message>
    <message>
        <source>Mode3(display time,Temp,RH,Lum)</source>
        <translation>模式3（显示时间、温度、湿度、光照）</translation>
    </message>
    <message>
        <source>Mode1(display time,Temp,RH)</source>
        <translation>模式1（显示时间、温度、湿度）</translation>
    </message>
    <message>
        <source>Mode2(display CO2,Temp,RH,TVOC,Lum)</source>
        <translation>模式2（显示CO2、温度、湿度、TVOC、光照）</translation>
    </message>
    <message>
        <source>Mode3(display time,CO2,Temp,RH,TVOC,Lum)</source>
        <translation>模式3（显示时间、CO2、温度、湿度、TVOC、光照）</translation>
    </message>
</context>
<context>
    <name>wvpThread</name>
    <message>
        <source>Output%1</source>
        <translation>输出%1</translation>
    </message>
</context>
</TS>
