#pragma once
// The warning result of an import of a teacher's grades file: a message, and
// not an error, so that a result tree headed by it is a success with remarks.

#include "core/meta/Resultat.h"

#include <QtCore/QString>

namespace vsm {

class TKorResultatImportVesmarin : public TResultat {
    VSM_OBJET_SERIALISABLE(TKorResultatImportVesmarin)
public:
    TKorResultatImportVesmarin() = default;
    explicit TKorResultatImportVesmarin(const QString& AMessage) : FMessage(AMessage) {}

    QString Message() override { return FMessage; }
    // TResultat's part, then the message.
    void Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

private:
    QString FMessage;
};

VSM_DEFINIR_OBJET_SERIALISABLE(TKorResultatImportVesmarin, TResultat)

} // namespace vsm
