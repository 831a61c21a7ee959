<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>zelkTool</name>
    <message>
        <source>The settings of this device cannot be exported to a configuration file.</source>
        <translation>此设备的设置无法导出为配置文件。</translation>
    </message>
    <message>
        <source>Please read these pages from the device before exporting:</source>
        <translation>导出前请先从设备读取以下页面：</translation>
    </message>
    <message>
        <source>General &gt; Basic</source>
        <translation>常规 &gt; 基本</translation>
    </message>
    <message>
        <source>General &gt; AI</source>
        <translation>常规 &gt; AI</translation>
    </message>
    <message>
        <source>General &gt; GPIO</source>
        <translation>常规 &gt; GPIO</translation>
    </message>
    <message>
        <source>General &gt; Serial</source>
        <translation>常规 &gt; 串口</translation>
    </message>
    <message>
        <source>LoRaWAN &gt; Basic</source>
        <translation>LoRaWAN &gt; 基本</translation>
    </message>
    <message>
        <source>LoRaWAN &gt; Channel</source>
        <translation>LoRaWAN &gt; 信道</translation>
    </message>
    <message>
        <source>Please choose a file name ending in json or dat.</source>
        <translation>请选择以 json 或 dat 结尾的文件名。</translation>
    </message>
    <message>
        <source>The configuration file cannot be written.</source>
        <translation>无法写入配置文件。</translation>
    </message>
</context>
</TS>
