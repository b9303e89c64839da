#include "model/tables/Type_OrigineCreationFonctionPersonnel.h"

#include "core/journal/ChainesRessources.h"

#include <iterator>

namespace vsm {

namespace {

struct TOrigineFonction {
    TChaineRessource Libelle;
    TypeGenreFonctionPersonnel Genre;
};

constexpr TOrigineFonction Origines[] = {
    {{"Type_OrigineCreationFonctionPersonnel_RS_OCFP_Utilisateur", u"Utilisateur"}, FP_Autre},
    {{"Type_OrigineCreationFonctionPersonnel_RS_OCFP_Professeur", u"Professeur"}, FP_Autre},
    {{"Type_OrigineCreationFonctionPersonnel_RS_OCFP_AssistanteSociale", u"Assistante sociale"}, FP_Administratif},
    {{"Type_OrigineCreationFonctionPersonnel_RS_OCFP_Proviseur", u"Proviseur"}, FP_Direction},
    {{"Type_OrigineCreationFonctionPersonnel_RS_OCFP_Surveillant", u"Surveillant"}, FP_Encadrement},
    {{"Type_OrigineCreationFonctionPersonnel_RS_OCFP_CPE", u"CPE"}, FP_VieScolaire},
};
static_assert(std::size(Origines) == TypeInfoTypeOrigineCreationFonctionPersonnel.MaxValue + 1);

bool EstOrigineConnue(TypeOrigineCreationFonctionPersonnel AOrigine) { return size_t(AOrigine) < std::size(Origines); }

} // namespace

QString LibellesOrigineCreationFonctionPersonnel(TypeOrigineCreationFonctionPersonnel AOrigine) {
    return EstOrigineConnue(AOrigine) ? ChargerChaineRessource(Origines[AOrigine].Libelle) : QString();
}

TypeGenreFonctionPersonnel GenreFonctionDeOrigine(TypeOrigineCreationFonctionPersonnel AOrigine) {
    return EstOrigineConnue(AOrigine) ? Origines[AOrigine].Genre : FP_Aucune;
}

} // namespace vsm
