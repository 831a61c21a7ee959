<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>zelkTool</name>
    <message>
        <source>This serial port failed to open!</source>
        <translation>此串口打开失败！</translation>
    </message>
    <message>
        <source> Serial port is connected.</source>
        <translation> 串口已连接。</translation>
    </message>
    <message>
        <source>Please Approach an Corvanet Sensor With NFC Tag</source>
        <translation>请靠近带有 NFC 标签的 Corvanet 传感器</translation>
    </message>
    <message>
        <source>The password is wrong. Please enter it again.</source>
        <translation>密码错误，请重新输入。</translation>
    </message>
    <message>
        <source>Device failed to connected.Please ensure that the device is on.</source>
        <translation>设备连接失败。请确认设备已开机。</translation>
    </message>
    <message>
        <source>Unable to activate NFC card reader</source>
        <translation>无法激活 NFC 读卡器</translation>
    </message>
    <message>
        <source>Please put the NFC antenna close to the NFC reader.</source>
        <translation>请将 NFC 天线靠近 NFC 读卡器。</translation>
    </message>
    <message>
        <source> NFC is connected.</source>
        <translation> NFC 已连接。</translation>
    </message>
    <message>
        <source> Failed to acquire device information, please try again.</source>
        <translation> 获取设备信息失败，请重试。</translation>
    </message>
    <message>
        <source>Failed to acquire device information, please try again.</source>
        <translation>获取设备信息失败，请重试。</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>SerialPort Information</source>
        <translation>串口信息</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>ID %1 fail to set command.</source>
        <translation>ID %1 设置命令失败。</translation>
    </message>
    <message>
        <source>Read command failed.</source>
        <translation>读取命令失败。</translation>
    </message>
    <message>
        <source>Device failed to connected.</source>
        <translation>设备连接失败。</translation>
    </message>
    <message>
        <source>The device is disconnected from the computer. Please reconnect.</source>
        <translation>设备已与电脑断开连接，请重新连接。</translation>
    </message>
    <message>
        <source>Set %1 failed.</source>
        <translation>设置%1失败。</translation>
    </message>
    <message>
        <source>Password Error</source>
        <translation>密码错误</translation>
    </message>
    <message>
        <source>Read %1 failed.</source>
        <translation>读取%1失败。</translation>
    </message>
    <message>
        <source>Set Application failed.</source>
        <translation>设置应用失败。</translation>
    </message>
    <message>
        <source>Failed to read.</source>
        <translation>读取失败。</translation>
    </message>
    <message>
        <source>%1 failed.</source>
        <translation>%1失败。</translation>
    </message>
    <message>
        <source>Failed to write.</source>
        <translation>写入失败。</translation>
    </message>
    <message>
        <source>Time sync failed. Please put the NFC antenna close to the NFC reader.</source>
        <translation>时间同步失败。请将 NFC 天线靠近 NFC 读卡器。</translation>
    </message>
</context>
</TS>
