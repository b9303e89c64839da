#include "model/tables/TableAmb_TypeDeStage.h"

#include "model/tables/RechercheParLibelle.h"
#include "platform/rtl/Chaines.h"
#include "platform/rtl/ComparaisonLocale.h"

namespace vsm {

TypeOrigineCreationTypeDeStage TXiTypeDeStage::GetOrigineParLibelle(const QString& ALibelle) {
    static constexpr TypeOrigineCreationTypeDeStage Origines[] = {OCTDS_Pre_DomaineProfessionnel, OCTDS_Pre_Ouvrier,
                                                                  OCTDS_Pre_EnEntreprise};
    const QString libelle = Trim(ALibelle);
    for (std::size_t i = 0; i < std::size(Origines); ++i)
        if (AnsiSameText(libelle, QString::fromUtf16(LibellesTypesDeStagePredefinis[i])))
            return Origines[i];
    return OCTDS_Utilisateur;
}

uint32_t TXiTypeDeStage::ChercherParLibelle(const QString& ALibelle, bool AApproche) {
    return NumeroParTexte(*this, FIndexLibelle, &TypeTypeDeStage::Libelle, ALibelle, AApproche);
}

} // namespace vsm
