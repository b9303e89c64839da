#include "model/stored/NetTableAmb_NaturePunition.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_NaturePunition.h"

namespace vsm {

void TNetNaturePunitionKORAvantAmberon::CompleterLecture(const TypeNetNaturePunitionKORAvantAmberon&,
                                                         TypeNaturePunition& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.OrigineCreation = TXiNaturePunition::OrigineCreationDeLibelle(ADestination.Libelle);
}

uint32_t TGestionnaireArticlesInitiauxNaturePunition::CreerNatureInitiale(bool ASansCreation,
                                                                          TypeOrigineCreationNaturePunition AOrigine,
                                                                          TypeGenrePunition AGenre,
                                                                          const QString& ALibelle) {
    auto* natures =
        BaseXiAmb() ? static_cast<TXiNaturePunition*>(TableNetDansBase<TXiNaturePunition>(BaseXiAmb())) : nullptr;
    if (!natures)
        return 0;
    uint32_t numero = natures->GetNumeroParOrigineCreation(AOrigine);
    if (numero != 0)
        return numero;
    numero = natures->GetNumeroParLibelle(ALibelle);
    if (ASansCreation)
        return numero;
    try {
        TypeNaturePunition nature;
        if (numero == 0) {
            natures->InitialiserArticle(nature);
            nature.Libelle = ALibelle;
            nature.GenrePunition = AGenre;
            nature.OrigineCreation = AOrigine;
            numero = natures->Creer(nature);
        } else {
            natures->LireArticle(numero, nature);
            nature.OrigineCreation = AOrigine;
            natures->Modifier(numero, nature);
        }
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("Nature de punition %1 : %2").arg(ALibelle, e.Message()));
    }
    return numero;
}

void TGestionnaireArticlesInitiauxNaturePunition::DeclarerArticlesParDefaut(bool ASansCreation) {
    struct TLigne {
        TypeOrigineCreationNaturePunition Origine;
        TypeGenrePunition Genre;
        const TChaineRessource& Libelle;
    };
    const TLigne lignes[] = {{OCNP_Pre_ExclusionCours, GP_ExclusionCours, NetTableAmb_NaturePunition_RS_ExclusionCours},
                             {OCNP_Pre_Retenue, GP_Retenues, NetTableAmb_NaturePunition_RS_Retenue},
                             {OCNP_Pre_TIG, GP_TIG, NetTableAmb_NaturePunition_RS_TIG},
                             {OCNP_Pre_DevoirsSupp, GP_Devoir, NetTableAmb_NaturePunition_RS_DevoirSupplementaire}};
    for (const TLigne& l : lignes)
        CreerNatureInitiale(ASansCreation, l.Origine, l.Genre, ChargerChaineRessource(l.Libelle));
}

} // namespace vsm
