<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>backup</name>
    <message>
        <source>The backup could not be written to the folder %1. %2</source>
        <translation>无法将备份写入文件夹 %1。%2</translation>
    </message>
    <message>
        <source>it cannot be created</source>
        <translation>无法创建该文件夹</translation>
    </message>
    <message>
        <source>No backup can be written to the folder %1: %2. Nothing has been sent to the radio. Make this folder writable, or name another one in the environment variable RP16_BACKUP_DIR.</source>
        <translation>无法在文件夹 %1 中写入备份：%2。没有向电台发送任何内容。请使该文件夹可写，或在环境变量 RP16_BACKUP_DIR 中指定其他文件夹。</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>a folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>命名管道（FIFO）</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>套接字</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>设备文件</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>特殊文件</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>未指定文件名。</translation>
    </message>
    <message>
        <source>%1 is %2, not an ordinary file; rp16 reads and writes only ordinary files.</source>
        <translation>%1 是%2，不是普通文件；rp16 只读写普通文件。</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2</source>
        <translation>无法打开文件 %1：%2</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>无法写入文件 %1：%2</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: the folder %2 takes no new file (%3), and the file itself cannot be written in its place (%4).</source>
        <translation>无法写入文件 %1：文件夹 %2 不允许新建文件（%3），文件本身也无法原地写入（%4）。</translation>
    </message>
    <message>
        <source>The file %1 is larger than %2 KiB, more than such a file of rp16 ever holds; rp16 does not use it.</source>
        <translation>文件 %1 大于 %2 KiB，超出 rp16 此类文件的应有大小；rp16 不使用该文件。</translation>
    </message>
</context>
<context>
    <name>image</name>
    <message>
        <source>The file %1 is not a radio image: it holds %2 bytes, an image holds 1024.</source>
        <translation>文件 %1 不是电台映像：它只有 %2 字节，映像应为 1024 字节。</translation>
    </message>
    <message>
        <source>The preset file %1 is missing. Reinstall rp16 to get it back.</source>
        <translation>预设文件 %1 不存在。请重新安装 rp16 以恢复该文件。</translation>
    </message>
    <message>
        <source>The preset file %1 cannot be read: %2</source>
        <translation>无法读取预设文件 %1：%2</translation>
    </message>
</context>
</TS>
