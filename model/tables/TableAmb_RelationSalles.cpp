#include "model/tables/TableAmb_RelationSalles.h"

#include "core/containers/ListeCardinal.h"
#include "model/tables/TableAmb_Salle.h"

#include <algorithm>
#include <unordered_set>

namespace vsm {

void TXiRelationSalles::DeclarerValeursInterdites() {
    TXiRelationSalles_Base::DeclarerValeursInterdites();
    const uint32_t salleParDefaut = XiSalle()->GetNumeroSalleParDefaut();
    InterdireValeurReference(QStringLiteral("NumeroGroupe"), salleParDefaut);
    InterdireValeurReference(QStringLiteral("NumeroSalle"), salleParDefaut);
}

bool TXiRelationSalles::EstGroupe(uint32_t ANumeroSalle) const {
    const TypeSalle* s = XiSalle()->Contenu(ANumeroSalle);
    return s && s->NombreDOccurences > 1;
}

TCardinalDynArray TXiRelationSalles::GetNumerosRelationsDeSalle(uint32_t ANumeroSalle) {
    TypeRelationSalles cle;
    cle.NumeroSalle = ANumeroSalle;
    return FIndexSalleGroupe->ChercherNumeros(cle, 1);
}

uint32_t TXiRelationSalles::GetGroupeDeSalle(uint32_t ANumeroSalle) {
    TypeRelationSalles cle;
    cle.NumeroSalle = ANumeroSalle;
    const TypeRelationSalles* r = Contenu(FIndexSalleGroupe->ChercherPremier(cle, 1));
    return r ? r->NumeroGroupe : 0;
}

uint32_t TXiRelationSalles::Racine(uint32_t ANumeroSalle) {
    // Groups that contain each other must not make the climb endless.
    std::unordered_set<uint32_t> vus{ANumeroSalle};
    uint32_t racine = 0;
    for (uint32_t groupe = GetGroupeDeSalle(ANumeroSalle); groupe != 0 && vus.insert(groupe).second;
         groupe = GetGroupeDeSalle(groupe))
        racine = groupe;
    return racine;
}

uint32_t TXiRelationSalles::GetGroupeRacine(uint32_t ANumeroSalle) {
    const uint32_t racine = Racine(ANumeroSalle);
    return racine != 0 ? racine : ANumeroSalle;
}

uint32_t TXiRelationSalles::GetGroupeRacineOuZero(uint32_t ANumeroSalle) { return Racine(ANumeroSalle); }

TCardinalDynArray TXiRelationSalles::GetRelationsDuGroupe(uint32_t ANumeroGroupe, uint8_t AOptions) {
    TypeListeCardinal relations;
    TypeRelationSalles cle;
    cle.NumeroGroupe = ANumeroGroupe;
    for (uint32_t n : FIndexGroupeSalle->ChercherNumeros(cle, 1)) {
        const uint32_t membre = Contenu(n)->NumeroSalle;
        if (!EstGroupe(membre)) {
            if (AOptions & OptionSallesSimples)
                relations.Append(n);
            continue;
        }
        if (AOptions & OptionGroupes)
            relations.Append(n);
        if (AOptions & OptionSallesDesSousGroupes) {
            cle.NumeroGroupe = membre;
            for (uint32_t m : FIndexGroupeSalle->ChercherNumeros(cle, 1))
                if (!EstGroupe(Contenu(m)->NumeroSalle))
                    relations.Append(m);
        }
    }
    return relations.Items();
}

TCardinalDynArray TXiRelationSalles::GetSallesDuGroupe(uint32_t ANumeroGroupe, uint8_t AOptions) {
    TypeListeCardinal salles;
    for (uint32_t n : GetRelationsDuGroupe(ANumeroGroupe, AOptions))
        salles.Append(Contenu(n)->NumeroSalle);
    return salles.Items();
}

uint8_t TXiRelationSalles::GetSituationSalle(uint32_t ANumeroSalle) {
    if (!XiSalle()->ExisteArticle(ANumeroSalle))
        return 0;
    const bool groupe = EstGroupe(ANumeroSalle);
    uint8_t situation = groupe ? SituationGroupe : SituationSalleSimple;
    const uint32_t parent = GetGroupeDeSalle(ANumeroSalle);
    if (parent != 0) {
        situation |= SituationDansGroupe;
        if (!groupe && GetGroupeDeSalle(parent) != 0)
            situation |= SituationDansGroupeDeGroupe;
    }
    return situation;
}

int32_t TXiRelationSalles::NombreDOccurencesDuGroupe(uint32_t ANumeroGroupe, uint8_t AOptions) {
    int32_t total = 0;
    for (uint32_t s : GetSallesDuGroupe(ANumeroGroupe, AOptions))
        if (const TypeSalle* salle = XiSalle()->Contenu(s))
            total += salle->NombreDOccurences;
    return total;
}

uint32_t TXiRelationSalles::GetPrioriteMaxDuGroupe(uint32_t ANumeroGroupe) {
    uint32_t max = 0;
    for (uint32_t n : GetRelationsDuGroupe(ANumeroGroupe, OptionSallesSimples | OptionGroupes))
        max = std::max(max, Contenu(n)->PrioriteSalle);
    return max;
}

} // namespace vsm
