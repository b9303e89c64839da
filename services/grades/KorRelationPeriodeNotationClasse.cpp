#include "services/grades/KorRelationPeriodeNotationClasse.h"

#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "platform/rtl/Exceptions.h"
#include "services/facades/AccesBaseCourante.h"
#include "services/grades/KorOutils.h"

namespace vsm {

namespace {

// The official periods are the articles 1 to 6 of every base.
constexpr uint32_t cT1 = 1, cT3 = 3, cS1 = 4, cS2 = 5, cAnnee = 6;

TBaseXiAmb& Base() { return BaseEtablissementCourante(); }

TXiRelationPeriodeNotationClasse& Relations() { return Base().Xi<TXiRelationPeriodeNotationClasse>(); }

// The relation of the class and period, or nullptr; the article found by the
// key must carry exactly these two numbers.
const TypeRelationPeriodeNotationClasse* Relation(uint32_t ANumeroClasse, uint32_t ANumeroPeriode) {
    const TXiRelationPeriodeNotationClasse& relations = Relations();
    const uint32_t n = relations.ChercherParClasseEtPeriode(ANumeroClasse, ANumeroPeriode);
    const TypeRelationPeriodeNotationClasse* r = n ? relations.Contenu(n) : nullptr;
    return r && r->NumeroClasse == ANumeroClasse && r->NumeroPeriodeNotation == ANumeroPeriode ? r : nullptr;
}

const TypeClasse* Classe(uint32_t ANumero) { return ANumero ? Base().Xi<TXiClasse>().Contenu(ANumero) : nullptr; }

// Whether the period number may carry a report card for a class of the kind.
bool PeriodeConvientAuGenre(TypeGenreNotation AGenre, uint32_t APeriode) {
    switch (AGenre) {
    case TypeGenreNotation::Trimestrielle:
        return APeriode < cS1 || APeriode > cAnnee;
    case TypeGenreNotation::Semestrielle:
        return (APeriode < cT1 || APeriode > cT3) && APeriode != cAnnee;
    case TypeGenreNotation::Annuelle:
        return APeriode < cT1 || APeriode > cS2;
    default:
        return false;
    }
}

// Whether the period is one of the official periods of the kind.
bool PeriodeDuGenre(TypeGenreNotation AGenre, uint32_t APeriode) {
    switch (AGenre) {
    case TypeGenreNotation::Trimestrielle:
        return APeriode >= cT1 && APeriode <= cT3;
    case TypeGenreNotation::Semestrielle:
        return APeriode == cS1 || APeriode == cS2;
    case TypeGenreNotation::Annuelle:
        return APeriode == cAnnee;
    default:
        return false;
    }
}

bool EstOuverte(const TypeRelationPeriodeNotationClasse& ARelation) {
    return !ARelation.NoteCloturee && !ARelation.AppCloturee;
}

bool Parcourir(const TCardinalDynArray& ANumeros, TRappelParcoursBase ARappel, void* AData) {
    TBaseXiAmb& base = Base();
    return ParcourirCurseur(base, base.Xi<TXiRelationPeriodeNotationClasse>(), ANumeros, ARappel, AData);
}

} // namespace

uint32_t TRelationPeriodeNotationClasse::GetArticleNumero(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroClasse) {
    const TXiRelationPeriodeNotationClasse& relations = Relations();
    const uint32_t n = relations.ChercherParClasseEtPeriode(ANumeroClasse, ANumeroPeriodeNotation);
    return Relation(ANumeroClasse, ANumeroPeriodeNotation) ? n : 0;
}

TypeRelationPeriodeNotationClasse TRelationPeriodeNotationClasse::GetArticle(uint32_t ANumeroPeriodeNotation,
                                                                             uint32_t ANumeroClasse) {
    const TypeRelationPeriodeNotationClasse* r = Relation(ANumeroClasse, ANumeroPeriodeNotation);
    return r ? *r : TypeRelationPeriodeNotationClasse{};
}

bool ChercherRelationPeriodeClasse(uint32_t ANumeroClasse, uint32_t ANumeroPeriode) {
    const uint32_t n = TRelationPeriodeNotationClasse::GetArticleNumero(ANumeroPeriode, ANumeroClasse);
    return n != 0 && Relations().GestionCourant()->Acceder(n);
}

bool ChercherRelationPeriodeClasseCourante(uint32_t ANumeroPeriode) {
    return ChercherRelationPeriodeClasse(Courant(Base().Xi<TXiClasse>()), ANumeroPeriode);
}

uint32_t BulletinDeLaClasseEtPeriode(uint32_t ANumeroClasse, uint32_t ANumeroPeriode) {
    const TypeClasse* classe = Classe(ANumeroClasse);
    if (!classe || !PeriodeConvientAuGenre(classe->GenreNotation, ANumeroPeriode))
        return 0;
    const TypeRelationPeriodeNotationClasse* r = Relation(ANumeroClasse, ANumeroPeriode);
    return r ? r->NumeroBulletin : 0;
}

uint32_t BulletinDeLaPeriode(uint32_t ANumeroPeriode) {
    return BulletinDeLaClasseEtPeriode(Courant(Base().Xi<TXiClasse>()), ANumeroPeriode);
}

uint16_t CoefficientDeLaClasseEtPeriode(uint32_t ANumeroClasse, uint32_t ANumeroPeriode) {
    const TypeRelationPeriodeNotationClasse* r = Relation(ANumeroClasse, ANumeroPeriode);
    return r ? r->Coefficient : uint16_t(256);
}

Type_Arrondi::TypeArrondi ArrondiDeLaClasseEtPeriode(uint32_t ANumeroClasse, uint32_t ANumeroPeriode) {
    const TypeRelationPeriodeNotationClasse* r = Relation(ANumeroClasse, ANumeroPeriode);
    return r ? r->Arrondi : Type_Arrondi::PasDArrondi;
}

bool AppreciationsCloturees(uint32_t ANumeroPeriode, uint32_t ANumeroClasse) {
    const TypeRelationPeriodeNotationClasse* r = Relation(ANumeroClasse, ANumeroPeriode);
    return r && r->AppCloturee;
}

bool ParcourirRelationsPeriodeClasse(TRappelParcoursBase ARappel, void* AData) {
    return Parcourir(Relations().Numeros(), ARappel, AData);
}

bool ParcourirRelationsDeLaClasse(TRappelParcoursBase ARappel, void* AData) {
    TCardinalDynArray numeros;
    Relations().ListerRelationsDeClasse(Courant(Base().Xi<TXiClasse>()), numeros);
    return Parcourir(numeros, ARappel, AData);
}

bool ParcourirRelationsDeLaPeriode(TRappelParcoursBase ARappel, void* AData) {
    TCardinalDynArray numeros;
    Relations().ListerRelationsDePeriode(Courant(Base().Xi<TXiPeriodeNotation>()), numeros);
    return Parcourir(numeros, ARappel, AData);
}

bool ClasseAUnePeriodeClotureeDeSonGenre(uint32_t ANumeroClasse) {
    const TypeClasse* classe = Classe(ANumeroClasse);
    if (!classe)
        return false;
    const TXiRelationPeriodeNotationClasse& relations = Relations();
    TCardinalDynArray numeros;
    relations.ListerRelationsDeClasse(ANumeroClasse, numeros);
    for (uint32_t n : numeros) {
        const TypeRelationPeriodeNotationClasse* r = relations.Contenu(n);
        if (r && PeriodeDuGenre(classe->GenreNotation, r->NumeroPeriodeNotation) && !EstOuverte(*r))
            return true;
    }
    return false;
}

bool RelationOuverte() {
    TXiRelationPeriodeNotationClasse& relations = Relations();
    const uint32_t n = Courant(relations);
    const TypeRelationPeriodeNotationClasse* r = n ? relations.Contenu(n) : nullptr;
    return r && EstOuverte(*r);
}

bool ClasseAUneRelationOuverte(uint32_t ANumeroClasse) {
    const TXiRelationPeriodeNotationClasse& relations = Relations();
    TCardinalDynArray numeros;
    relations.ListerRelationsDeClasse(ANumeroClasse, numeros);
    for (uint32_t n : numeros) {
        const TypeRelationPeriodeNotationClasse* r = relations.Contenu(n);
        if (r && EstOuverte(*r))
            return true;
    }
    return false;
}

bool MemeBulletinPourLesPeriodesOfficielles() {
    const TXiRelationPeriodeNotationClasse& relations = Relations();
    TCardinalDynArray numeros;
    relations.ListerRelationsDeClasse(Courant(Base().Xi<TXiClasse>()), numeros);
    bool premier = true;
    uint32_t bulletin = 0;
    for (uint32_t n : numeros) {
        const TypeRelationPeriodeNotationClasse* r = relations.Contenu(n);
        if (!r || r->NumeroPeriodeNotation >= cAnnee)
            continue;
        if (premier) {
            bulletin = r->NumeroBulletin;
            premier = false;
        } else if (r->NumeroBulletin != bulletin) {
            return false;
        }
    }
    return true;
}

uint32_t PeriodeDeRangPourLaClasse(uint32_t ARang) {
    const TypeClasse* classe = Classe(Courant(Base().Xi<TXiClasse>()));
    if (!classe || ARang == 0)
        return 0;
    switch (classe->GenreNotation) {
    case TypeGenreNotation::Trimestrielle:
        return ARang <= 3 ? cT1 + ARang - 1 : 0;
    case TypeGenreNotation::Semestrielle:
        return ARang <= 2 ? cS1 + ARang - 1 : 0;
    case TypeGenreNotation::Annuelle:
        return ARang == 1 ? cAnnee : 0;
    default:
        return 0;
    }
}

} // namespace vsm
