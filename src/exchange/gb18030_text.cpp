#include "exchange/gb18030_text.h"

#include <QStringDecoder>

namespace rp16 {

std::optional<QString> DecodeGb18030(QByteArrayView data, bool& hadErrors)
{
    QStringDecoder decoder("GB18030", QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())  // a Qt without that code page
        return std::nullopt;
    QString text = decoder.decode(data);
    hadErrors = decoder.hasError();
    return text;
}

}  // namespace rp16
