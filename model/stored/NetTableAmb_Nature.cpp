#include "model/stored/NetTableAmb_Nature.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Nature.h"

namespace vsm {

void TNetNature::ApresChangement(int32_t AGenre, uint32_t ANumero) {
    TNetNature_Base::ApresChangement(AGenre, ANumero);
    if (AGenre != GenreConversionCreation)
        return;
    if (auto* natures = dynamic_cast<TXiNature*>(Xi()))
        natures->ModifierOrdre(ANumero, natures->NombreArticles());
}

void TNetNatureKORAvantAmberon::CompleterLecture(const TypeNetNatureKORAvantAmberon&, TypeNature& ADestination,
                                                 IPtr<IErreur>&, uint8_t) {
    ADestination.OrigineCreation = TXiNature::OrigineParLibelle(ADestination.Libelle);
}

uint32_t TGestionnaireArticlesInitiauxNature::CreerNatureInitiale(bool ASansCreation,
                                                                  TypeOrigineCreationNature AOrigine,
                                                                  const QString& ALibelle) {
    auto* natures = static_cast<TXiNature*>(TableNetDansBase<TXiNature>(BaseXiAmb()));
    if (!natures)
        return 0;
    uint32_t numero = natures->GetNumeroParOrigine(AOrigine);
    if (numero != 0)
        return numero;
    numero = natures->GetNumeroParLibelle(ALibelle);
    if (numero == 0 && !ASansCreation) {
        try {
            TypeNature n;
            natures->InitialiserArticle(n);
            n.Libelle = ALibelle;
            numero = natures->Creer(n);
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Nature %1 non créée : %2").arg(ALibelle, e.Message()));
            numero = 0;
        }
    }
    if (numero != 0 && !ASansCreation) {
        try {
            TypeNature n;
            natures->LireArticle(numero, n);
            n.OrigineCreation = AOrigine;
            natures->Modifier(numero, n);
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Nature %1 : origine non donnée : %2").arg(ALibelle, e.Message()));
        }
    }
    return numero;
}

void TGestionnaireArticlesInitiauxNature::DeclarerArticlesParDefaut(bool ASansCreation) {
    using O = TypeOrigineCreationNature;
    CreerNatureInitiale(ASansCreation, O::OCN_Pre_Apprentissage,
                        ChargerChaineRessource(NetTableAmb_Nature_RS_Apprentissage));
    CreerNatureInitiale(ASansCreation, O::OCN_Pre_Passage, ChargerChaineRessource(NetTableAmb_Nature_RS_Passage));
    CreerNatureInitiale(ASansCreation, O::OCN_Pre_Redoublement,
                        ChargerChaineRessource(NetTableAmb_Nature_RS_Redoublement));
    CreerNatureInitiale(ASansCreation, O::OCN_Pre_ReOrientation,
                        ChargerChaineRessource(NetTableAmb_Nature_RS_ReOrientation));
    CreerNatureInitiale(ASansCreation, O::OCN_Pre_VieActive, ChargerChaineRessource(NetTableAmb_Nature_RS_VieActive));
}

} // namespace vsm
