<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>zelkTool</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>CA File</source>
        <translation>CA 文件</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Client Certificate </source>
        <translation>客户端证书 </translation>
    </message>
    <message>
        <source>Client Key </source>
        <translation>客户端密钥 </translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Analog Input 1</source>
        <translation>模拟量输入 1</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Osh = High limit of the scale for the scaled output value&lt;/p&gt;&lt;p&gt;Osl = Low limit of the scale for the scaled output value&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Osh = 缩放输出值量程的上限&lt;/p&gt;&lt;p&gt;Osl = 缩放输出值量程的下限&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>设备 ID</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>This is a KQ for ... </source>
        <translation>这是一台用于……的 KQ </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;To make the changes of application mode take effect, the module will automatically restart.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;为使应用模式的更改生效，模块将自动重启。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Authenticate Mode</source>
        <translation>认证模式</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Keep Alive Interval</source>
        <translation>保活间隔</translation>
    </message>
    <message>
        <source>Data Polling Interval</source>
        <translation>数据轮询间隔</translation>
    </message>
    <message>
        <source>TCP Keep Alive Interval</source>
        <translation>TCP 保活间隔</translation>
    </message>
    <message>
        <source>Broker Address</source>
        <translation>代理服务器地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Connection Timeout</source>
        <translation>连接超时</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>客户端 ID</translation>
    </message>
    <message>
        <source>Custom Heartbeat Mode</source>
        <translation>自定义心跳模式</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You can send custom heartbeat packet when this function is enabled.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;启用此功能后可发送自定义心跳包。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Custom Content</source>
        <translation>自定义内容</translation>
    </message>
    <message>
        <source>Heartbeat Interval</source>
        <translation>心跳间隔</translation>
    </message>
    <message>
        <source>Response Content </source>
        <translation>应答内容 </translation>
    </message>
    <message>
        <source>Require Response</source>
        <translation>要求应答</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If this function is enabled, the server will reply with a packet with specific content when it receives a custom heartbeat packet.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;启用此功能后，服务器收到自定义心跳包时将回复一个带有特定内容的数据包。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>产品 ID</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>密钥</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>产品密钥</translation>
    </message>
    <message>
        <source>Device Secret</source>
        <translation>设备密钥</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If you want to enter a domain name, the Rendivo version needs to be above 4.26 and the device software version is above 2.9.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;如需输入域名，Rendivo 版本需高于 4.26，且设备软件版本需高于 2.9。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Network Type</source>
        <translation>网络类型</translation>
    </message>
    <message>
        <source>SMS Center Number</source>
        <translation>短信中心号码</translation>
    </message>
    <message>
        <source>SMS Encoding Method</source>
        <translation>短信编码方式</translation>
    </message>
    <message>
        <source>PIN Code              </source>
        <translation>PIN 码              </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Network Type:&lt;/p&gt;&lt;p&gt;Choose the types of cellular network for Internet access priority.&lt;/p&gt;&lt;p&gt;SMS Center Number:&lt;/p&gt;&lt;p&gt;An SMS center is responsible for forwarding the SMS message towards the destination, different regions may have different numbers.&lt;/p&gt;&lt;p&gt;PIN Code:&lt;/p&gt;&lt;p&gt;Please enter a PIN code for locking your SIM card, the length is 4 - 8.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;网络类型：&lt;/p&gt;&lt;p&gt;选择接入互联网时优先使用的蜂窝网络类型。&lt;/p&gt;&lt;p&gt;短信中心号码：&lt;/p&gt;&lt;p&gt;短信中心负责将短信转发至目的地，不同地区的号码可能不同。&lt;/p&gt;&lt;p&gt;PIN 码：&lt;/p&gt;&lt;p&gt;请输入用于锁定 SIM 卡的 PIN 码，长度为 4 - 8 位。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Analog Input 2</source>
        <translation>模拟量输入 2</translation>
    </message>
    <message>
        <source>User Credentials</source>
        <translation>用户凭据</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Counter values</source>
        <translation>计数值</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清零</translation>
    </message>
    <message>
        <source>Input Setting</source>
        <translation>输入设置</translation>
    </message>
    <message>
        <source>keep last value when power off</source>
        <translation>断电时保持最后的值</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>接口类型</translation>
    </message>
    <message>
        <source>GPIO Settings</source>
        <translation>GPIO 设置</translation>
    </message>
    <message>
        <source>Counter2 values</source>
        <translation>计数器2 值</translation>
    </message>
    <message>
        <source>Connection String</source>
        <translation>连接字符串</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Format:&lt;/p&gt;&lt;p&gt;HostName=xxx.azure-devices.net;DeviceId=Device SN;x509=true xxx is the name of your resource group.&lt;/p&gt;&lt;p&gt;eg.&lt;/p&gt;&lt;p&gt;HostName=demogroup.azure-devices.net;DeviceId=862104050607;x509=true&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;格式：&lt;/p&gt;&lt;p&gt;HostName=xxx.azure-devices.net;DeviceId=设备序列号;x509=true xxx 为您的资源组名称。&lt;/p&gt;&lt;p&gt;例如：&lt;/p&gt;&lt;p&gt;HostName=demogroup.azure-devices.net;DeviceId=862104050607;x509=true&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Client Key File</source>
        <translation>客户端密钥文件</translation>
    </message>
    <message>
        <source>Client Certificate File</source>
        <translation>客户端证书文件</translation>
    </message>
    <message>
        <source>Change Password       </source>
        <translation>修改密码       </translation>
    </message>
    <message>
        <source>New Password               </source>
        <translation>新密码               </translation>
    </message>
    <message>
        <source>Confirm Password     </source>
        <translation>确认密码     </translation>
    </message>
    <message>
        <source>Pin Code</source>
        <translation>PIN 码</translation>
    </message>
    <message>
        <source>Stop Bit</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>校验位</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Data Bit</source>
        <translation>数据位</translation>
    </message>
    <message>
        <source>Modbus RS485 bridge LoRaWAN</source>
        <translation>Modbus RS485 桥接 LoRaWAN</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enable this mode to collect data from slave devices and then send it to Network Server via LoRaWAN. This mode  also has the capability to change the behaviour of the ModBus device by writing into its registres.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;启用此模式可从从设备采集数据，并通过 LoRaWAN 发送至网络服务器。此模式还可通过写入 ModBus 设备的寄存器来改变其行为。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eenter the LoRaWAN frame port for transparent transmission between device and Network Server.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;请输入设备与网络服务器之间透明传输所用的 LoRaWAN 帧端口。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Packet Length</source>
        <translation>数据包长度</translation>
    </message>
    <message>
        <source>Register String</source>
        <translation>注册字符串</translation>
    </message>
    <message>
        <source>Reconnection Interval</source>
        <translation>重连间隔</translation>
    </message>
    <message>
        <source>Listening Port</source>
        <translation>监听端口</translation>
    </message>
    <message>
        <source>Keep Alive Retry Times</source>
        <translation>保活重试次数</translation>
    </message>
    <message>
        <source>Serial Frame Interval</source>
        <translation>串口帧间隔</translation>
    </message>
    <message>
        <source>Destination IP Address</source>
        <translation>目标 IP 地址</translation>
    </message>
    <message>
        <source>Application &gt;</source>
        <translation>应用 &gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please enter the USSD prefix when using the USSD service. E.g. #469*.&lt;/p&gt;&lt;p&gt;Message will be failed to send without the prefix.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;使用 USSD 服务时请输入 USSD 前缀，例如 #469*。&lt;/p&gt;&lt;p&gt;没有前缀，消息将发送失败。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>USSD Prefix</source>
        <translation>USSD 前缀</translation>
    </message>
    <message>
        <source>ACK Request</source>
        <translation>ACK 请求</translation>
    </message>
    <message>
        <source>ACK Timeout</source>
        <translation>ACK 超时</translation>
    </message>
    <message>
        <source>Max. Retries</source>
        <translation>最大重试次数</translation>
    </message>
    <message>
        <source>Device Control Settings </source>
        <translation>设备控制设置 </translation>
    </message>
    <message>
        <source>Receive SMS Command as Well</source>
        <translation>同时接收短信命令</translation>
    </message>
    <message>
        <source>Control Center Number2</source>
        <translation>控制中心号码2</translation>
    </message>
    <message>
        <source>Control Center Number1</source>
        <translation>控制中心号码1</translation>
    </message>
    <message>
        <source>Successful Setup Confirmation</source>
        <translation>设置成功确认</translation>
    </message>
    <message>
        <source>Setup Failure Confirmation</source>
        <translation>设置失败确认</translation>
    </message>
    <message>
        <source>Device Report Settings</source>
        <translation>设备上报设置</translation>
    </message>
    <message>
        <source>Report by SMS as well</source>
        <translation>同时通过短信上报</translation>
    </message>
    <message>
        <source>Any Changes Report</source>
        <translation>任何变化均上报</translation>
    </message>
    <message>
        <source>Regular Report Interval</source>
        <translation>定期上报间隔</translation>
    </message>
    <message>
        <source>Number 2</source>
        <translation>号码 2</translation>
    </message>
    <message>
        <source>Number 1</source>
        <translation>号码 1</translation>
    </message>
    <message>
        <source>Number 4</source>
        <translation>号码 4</translation>
    </message>
    <message>
        <source>Number 6</source>
        <translation>号码 6</translation>
    </message>
    <message>
        <source>Number 5</source>
        <translation>号码 5</translation>
    </message>
    <message>
        <source>Number 3</source>
        <translation>号码 3</translation>
    </message>
    <message>
        <source>SMS Messaging Format</source>
        <translation>短信消息格式</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Normal: &lt;/p&gt;&lt;p&gt;The content of SMS reports is in general format. Such as De-Active/Active.&lt;/p&gt;&lt;p&gt;KQP: &lt;/p&gt;&lt;p&gt;The content of SMS reports is in binary format. Such as 7e0611000000000000000000000000007e&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Normal: &lt;/p&gt;&lt;p&gt;短信上报内容为通用格式，例如 De-Active/Active。&lt;/p&gt;&lt;p&gt;KQP: &lt;/p&gt;&lt;p&gt;短信上报内容为二进制格式，例如 7e0611000000000000000000000000007e&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>基本设置</translation>
    </message>
    <message>
        <source>Application Mode</source>
        <translation>应用模式</translation>
    </message>
    <message>
        <source>Reporting Interval</source>
        <translation>上报间隔</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>旧密码</translation>
    </message>
    <message>
        <source>APN User</source>
        <translation>APN 用户名</translation>
    </message>
    <message>
        <source>APN Password</source>
        <translation>APN 密码</translation>
    </message>
    <message>
        <source>Cellular Settings</source>
        <translation>蜂窝网络设置</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
</context>
</TS>
