<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>zelkTool</name>
    <message>
        <source>Port Range: 2-84,86-223.</source>
        <translation>端口范围：2-84,86-223。</translation>
    </message>
    <message>
        <source>Please add at least one destination IP addresses.</source>
        <translation>请至少添加一个目标IP地址。</translation>
    </message>
    <message>
        <source>If the DI is selected, the related commands for setting the counter will be invalid and cleared, please confirm.</source>
        <translation>如果选择DI，与计数器相关的设置命令将失效并被清除，请确认。</translation>
    </message>
    <message>
        <source>If the counter is selected, the related commands for setting DI will be invalid and cleared, please confirm.</source>
        <translation>如果选择计数器，与DI相关的设置命令将失效并被清除，请确认。</translation>
    </message>
    <message>
        <source>choise CA file</source>
        <translation>选择CA文件</translation>
    </message>
    <message>
        <source>Choise CA File</source>
        <translation>选择客户端证书文件</translation>
    </message>
    <message>
        <source>Choise Key File</source>
        <translation>选择密钥文件</translation>
    </message>
    <message>
        <source>File (*.pem *.crt);; File(*.*)</source>
        <translation>文件 (*.pem *.crt);; 文件(*.*)</translation>
    </message>
    <message>
        <source>File (*.crt);; File(*.*)</source>
        <translation>文件 (*.crt);; 文件(*.*)</translation>
    </message>
    <message>
        <source>File (*.key);; File(*.*)</source>
        <translation>文件 (*.key);; 文件(*.*)</translation>
    </message>
    <message>
        <source>Valid Range：30-1200.</source>
        <translation>有效范围：30-1200。</translation>
    </message>
    <message>
        <source>Valid Range：10-64800.</source>
        <translation>有效范围：10-64800。</translation>
    </message>
    <message>
        <source>Valid Range：3-10.</source>
        <translation>有效范围：3-10。</translation>
    </message>
    <message>
        <source>Valid Range：1-1024.</source>
        <translation>有效范围：1-1024。</translation>
    </message>
    <message>
        <source>Valid Range：10-65535.</source>
        <translation>有效范围：10-65535。</translation>
    </message>
    <message>
        <source>Valid Range：10-60.</source>
        <translation>有效范围：10-60。</translation>
    </message>
</context>
</TS>
