<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>zelkTool</name>
    <message>
        <source>choise Image file</source>
        <translation>选择镜像文件</translation>
    </message>
    <message>
        <source>File (*.bin);</source>
        <translation>文件 (*.bin);</translation>
    </message>
    <message>
        <source>This firmware can only be burned to the hardware V3.0 version.</source>
        <translation>此固件只能烧录到 V3.0 版本的硬件。</translation>
    </message>
    <message>
        <source>This firmware can only be burned to hardware versions below V3.0.</source>
        <translation>此固件只能烧录到 V3.0 以下版本的硬件。</translation>
    </message>
    <message>
        <source>This firmware can only be burned to software version above v3.0</source>
        <translation>此固件只能烧录到 v3.0 以上版本的软件</translation>
    </message>
    <message>
        <source>The device only supports Linkwan version upgrade.</source>
        <translation>该设备仅支持 Linkwan 版本升级。</translation>
    </message>
    <message>
        <source>Upgrading. Please keep the device close to the NFC reader during the upgrade, the device will restart automatically when the upgrade is complete.</source>
        <translation>正在升级。升级期间请将设备靠近 NFC 读卡器，升级完成后设备将自动重启。</translation>
    </message>
    <message>
        <source>Sorry,update failure:unknow error!</source>
        <translation>抱歉，升级失败：未知错误！</translation>
    </message>
    <message>
        <source>Sorry,update failure:the image file is not available!</source>
        <translation>抱歉，升级失败：镜像文件不可用！</translation>
    </message>
    <message>
        <source>Sorry,update failure:Insufficient space,please clear the data.</source>
        <translation>抱歉，升级失败：空间不足，请清除数据。</translation>
    </message>
    <message>
        <source>Validation successful! The file starts to programm into the device.</source>
        <translation>校验成功！文件开始写入设备。</translation>
    </message>
    <message>
        <source>Validation successful! The file starts to programm into the device.When the ACT and System lights flicker out, the device upgrade is complete.  </source>
        <translation>校验成功！文件开始写入设备。当 ACT 和 System 指示灯熄灭时，设备升级完成。</translation>
    </message>
    <message>
        <source>Reset successfully!</source>
        <translation>恢复出厂设置成功！</translation>
    </message>
    <message>
        <source>Fail to reset!</source>
        <translation>恢复出厂设置失败！</translation>
    </message>
    <message>
        <source>This operation will reset the device to the factory default, please backup and save the configuration before running the reset.</source>
        <translation>此操作将把设备恢复为出厂设置，请在恢复前备份并保存配置。</translation>
    </message>
    <message>
        <source>Image download failed</source>
        <translation>镜像下载失败</translation>
    </message>
    <message>
        <source>Network connection error!</source>
        <translation>网络连接错误！</translation>
    </message>
    <message>
        <source>%2 MD5 verification failed! %1</source>
        <translation>%2 MD5 校验失败！%1</translation>
    </message>
</context>
</TS>
