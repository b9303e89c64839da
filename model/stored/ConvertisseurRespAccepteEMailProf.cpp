#include "model/stored/ConvertisseurRespAccepteEMailProf.h"

#include "platform/rtl/Exceptions.h"

namespace vsm {

void TConvertisseurRespAccepteEMailProf::AjouterTranslation(uint32_t AValeur, bool AAccepteEMail) {
    if (FDictionnaireAccepteEMail.contains(AValeur))
        throw EListError(QStringLiteral("Clé en double : %1").arg(AValeur));
    FDictionnaireAccepteEMail.insert(AValeur, AAccepteEMail);
}

} // namespace vsm
