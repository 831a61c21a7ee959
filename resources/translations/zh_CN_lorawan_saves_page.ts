<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>zelkTool</name>
    <message>
        <source>Please enable at least one channel.</source>
        <translation>请至少启用一个信道。</translation>
    </message>
    <message>
        <source>The value you entered is out of the valid range.Valid Range: %1 - %2</source>
        <translation>您输入的值超出有效范围。有效范围：%1 - %2</translation>
    </message>
    <message>
        <source>The values you entered cannot be repeated.</source>
        <translation>您输入的值不能重复。</translation>
    </message>
    <message>
        <source>To make changes of frequency take effect，the module will automatically reset.</source>
        <translation>为使频率更改生效，模块将自动复位。</translation>
    </message>
    <message>
        <source>Please enter the enabled channel index according to the hints.</source>
        <translation>请按照提示输入启用的信道索引。</translation>
    </message>
    <message>
        <source>Only allows values in the range 0-71.</source>
        <translation>只允许 0-71 范围内的值。</translation>
    </message>
    <message>
        <source>Only allows values in the range 0-95.</source>
        <translation>只允许 0-95 范围内的值。</translation>
    </message>
    <message>
        <source>Please enter a 16 character device EUI.</source>
        <translation>请输入 16 个字符的设备 EUI。</translation>
    </message>
    <message>
        <source>Please enter a 16 character App EUI.</source>
        <translation>请输入 16 个字符的 App EUI。</translation>
    </message>
    <message>
        <source>The value you entered is out of the valid range.Valid Range: 1 - 223.</source>
        <translation>您输入的值超出有效范围。有效范围：1 - 223。</translation>
    </message>
    <message>
        <source>Valid Range: 4 - 32.</source>
        <translation>有效范围：4 - 32。</translation>
    </message>
    <message>
        <source>Please enter a 8 character device address.</source>
        <translation>请输入 8 个字符的设备地址。</translation>
    </message>
    <message>
        <source>Please enter a 32 character netnwork session key.</source>
        <translation>请输入 32 个字符的网络会话密钥。</translation>
    </message>
    <message>
        <source>Please enter a 32 character application session key.</source>
        <translation>请输入 32 个字符的应用会话密钥。</translation>
    </message>
    <message>
        <source>Please enter a 32 character application key.</source>
        <translation>请输入 32 个字符的应用密钥。</translation>
    </message>
    <message>
        <source>The value you entered is out of the valid range.Valid Range: 0 - 15.</source>
        <translation>您输入的值超出有效范围。有效范围：0 - 15。</translation>
    </message>
    <message>
        <source>The value you entered is out of the valid range.Valid Range: 0 - 3600000.</source>
        <translation>您输入的值超出有效范围。有效范围：0 - 3600000。</translation>
    </message>
    <message>
        <source>The value you entered is out of the valid range.Valid Range: 0 - 255.</source>
        <translation>您输入的值超出有效范围。有效范围：0 - 255。</translation>
    </message>
</context>
</TS>
