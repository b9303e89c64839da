#include "model/stored/NetTableAmb_RelationExamenScolaireMetaMatiere.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_ExamenScolaire.h"
#include "model/tables/TableAmb_MetaMatiere.h"
#include "model/tables/TableAmb_RelationExamenScolaireMetaMatiere.h"
#include "model/tables/UtilitaireAmb_DefinitionBrevet.h"

#include <memory>

namespace vsm {

const TypeOrigineCreationMetaMatiere OriginesMetaMatieresEpreuvesBrevet[NombreMetaMatieresBrevet] = {
    OCMM_Pre_Francais,
    OCMM_Pre_Mathematiques,
    OCMM_Pre_LV1,
    OCMM_Pre_SVT,
    OCMM_Pre_PhysiqueChimie,
    OCMM_Pre_EPS,
    OCMM_Pre_ArtsPlastiques,
    OCMM_Pre_EducationMusicale,
    OCMM_Pre_Technologie,
    OCMM_Pre_LV2,
    OCMM_Pre_Latin,
    OCMM_Pre_Grec,
    OCMM_Pre_LangueRegionale,
    OCMM_Pre_HistoireGeographie,
    OCMM_Pre_EducationCivique,
    OCMM_Pre_SciencesPhysiques,
    OCMM_Pre_VieSocialeEtPprofessionnelle,
    OCMM_Pre_EducationArtistique,
    OCMM_Pre_HistGeoEdCivique,
    OCMM_Pre_EconomieFamillialeEtSociale,
    OCMM_Pre_EducationSocioCulturelle,
    OCMM_Pre_SectTechnAgricTert,
    OCMM_Pre_SciencesTechnologie,
    OCMM_Pre_DecouvProfession6H,
    OCMM_Pre_DecouvProfession3H,
    OCMM_Pre_VieScolaire,
    OCMM_Pre_B2I,
    OCMM_Pre_NiveauA2EnLangueEtrangere,
    OCMM_Pre_NiveauA2EnLangueRegionale,
};

void TGestionnaireArticlesInitiauxRelationExamenScolaireMetaMatiere::DeclarerArticlesParDefaut(bool ASansCreation) {
    if (ASansCreation || !BaseXiAmb())
        return;
    auto* examens = static_cast<TXiExamenScolaire*>(TableNetDansBase<TXiExamenScolaire>(BaseXiAmb()));
    auto* groupes = static_cast<TXiMetaMatiere*>(TableNetDansBase<TXiMetaMatiere>(BaseXiAmb()));
    auto* epreuves = static_cast<TXiRelationExamenScolaireMetaMatiere*>(
        TableNetDansBase<TXiRelationExamenScolaireMetaMatiere>(BaseXiAmb()));
    if (!examens || !groupes || !epreuves)
        return;
    auto definition = std::make_unique<TypeTableauEpreuveBrevet>();
    TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets(*definition);
    for (std::size_t g = 0; g < NombreMetaMatieresBrevet; ++g) {
        const uint32_t groupe = groupes->GetNumeroParOrigineCreation(OriginesMetaMatieresEpreuvesBrevet[g]);
        for (std::size_t b = 0; b < NombreBrevets; ++b) {
            const TypeDonneesEpreuve& e = (*definition)[g][b];
            const uint32_t examen = examens->GetNumeroParOrigine(OriginesExamensBrevet[b]);
            if (groupe == 0 || examen == 0 || e.Code.isEmpty() ||
                epreuves->GetNumeroParExamenMetaMatiere(examen, groupe) != 0)
                continue;
            // Written straight into the table until the exams have their business service.
            try {
                TypeRelationExamenScolaireMetaMatiere r;
                epreuves->InitialiserArticle(r);
                r.NumeroExamenScolaire = examen;
                r.NumeroMetaMatiere = groupe;
                r.Ordre = e.Ordre;
                r.CodeEpreuve = e.Code;
                r.Coefficient = e.Coefficient;
                r.NonCalculee = e.NonCalculee;
                r.Facultatif = e.Facultatif || e.DansSocle;
                epreuves->Creer(r);
            } catch (const Exception& x) {
                DebugLogger().logln(QStringLiteral("Épreuve %1 du brevet non créée : %2").arg(e.Code, x.Message()));
            }
        }
    }
}

} // namespace vsm
