#include "model/stored/NetTableAmb_ConseilDeClasse.h"

#include "model/tables/TableAmb_ConseilDeClasse.h"
#include "model/tables/TableAmb_Cours.h"

namespace vsm {

void TNetConseilDeClasse::ApresChangement(int32_t AGenre, uint32_t ANumero) {
    TNetConseilDeClasse_Base::ApresChangement(AGenre, ANumero);
    if (AGenre != GenreConversionCreation)
        return;
    auto* conseils = dynamic_cast<TXiConseilDeClasse*>(Xi());
    auto* cours = static_cast<TXiCours*>(TableNetDansBase<TXiCours>(BaseXi()));
    const TypeConseilDeClasse* conseil = conseils ? conseils->Contenu(ANumero) : nullptr;
    if (!conseil || !cours)
        return;
    TypeCours c;
    if (!cours->LireArticleSiExiste(conseil->NumeroCours, c) || (c.DansDomaine && !c.EstExtrait))
        return;
    c.DansDomaine = true;
    c.EstExtrait = false;
    cours->Modifier(conseil->NumeroCours, c);
}

} // namespace vsm
