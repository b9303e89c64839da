#include "exchange/gradesfile/KorResultatImportVesmarin.h"

namespace vsm {

void TKorResultatImportVesmarin::Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TResultat::Serialiser(AFormatter, AFormat);
    AFormatter->EcrireChaine(FMessage);
}

void TKorResultatImportVesmarin::Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TResultat::Deserialiser(AFormatter, AFormat);
    QString message;
    if (AFormatter->LireChaine(message) >= 0)
        FMessage = message;
}

} // namespace vsm
