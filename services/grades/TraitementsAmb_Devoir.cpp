#include "services/grades/TraitementsAmb_Devoir.h"

#include "model/tables/TableAmb_Devoir.h"
#include "services/grades/IServiceDevoir.h"

namespace vsm::TraitementsAmb_Devoir {

using namespace vsm::traitements;

namespace {

uint32_t Courant() { return NumeroCourant<TXiDevoir>(); }

} // namespace

bool Creer(uint32_t ANumeroService, double ADateDevoir, uint16_t ACoefficient, bool AVerrouille, bool AFacultatif,
           bool ABonus, const QString& ACommentaire, uint16_t ABareme, bool ARamenerSur20, double ADatePublication,
           uint32_t ANombreServices, const TNumeros& ATableauServices, const TNumeros& ATableauPeriodesNotation1,
           const TNumeros& ATableauPeriodesNotation2) {
    return Creation<IServiceDevoir, TXiDevoir>("Creer", [&](IServiceDevoir& s, uint32_t& ANumeroCree) {
        s.Creer(ANumeroService, ADateDevoir, ACoefficient, AVerrouille, AFacultatif, ABonus, ACommentaire, ABareme,
                ARamenerSur20, ADatePublication, ANombreServices, ATableauServices, ATableauPeriodesNotation1,
                ATableauPeriodesNotation2, ANumeroCree);
        TXiDevoir* devoirs = BaseXiCourante()->GetTableDeClasse<TXiDevoir>();
        TypeDevoir devoir;
        devoirs->LireArticle(ANumeroCree, devoir);
        devoir.EstExtraitListe = true;
        devoirs->Modifier(ANumeroCree, devoir);
    });
}

bool ModifierService(uint32_t ANumeroDevoir, uint32_t ANumeroService) {
    return Simple<IServiceDevoir>("ModifierService",
                                  [&](IServiceDevoir& s) { s.ModifierService(ANumeroDevoir, ANumeroService); });
}
bool ModifierService(uint32_t ANumeroService) { return ModifierService(Courant(), ANumeroService); }

bool ModifierDate(uint32_t ANumeroDevoir, double ADate) {
    return Simple<IServiceDevoir>("ModifierDate", [&](IServiceDevoir& s) { s.ModifierDate(ANumeroDevoir, ADate); });
}
bool ModifierDate(double ADate) { return ModifierDate(Courant(), ADate); }

bool ModifierDatePublication(uint32_t ANumeroDevoir, double ADatePublication) {
    return Simple<IServiceDevoir>("ModifierDatePublication", [&](IServiceDevoir& s) {
        s.ModifierDatePublication(ANumeroDevoir, ADatePublication);
    });
}
bool ModifierDatePublication(double ADatePublication) { return ModifierDatePublication(Courant(), ADatePublication); }

bool ModifierCoefficient(uint32_t ANumeroDevoir, uint16_t ACoefficient) {
    return Simple<IServiceDevoir>("ModifierCoefficient",
                                  [&](IServiceDevoir& s) { s.ModifierCoefficient(ANumeroDevoir, ACoefficient); });
}
bool ModifierCoefficient(uint16_t ACoefficient) { return ModifierCoefficient(Courant(), ACoefficient); }

bool ModifierCommentaire(uint32_t ANumeroDevoir, const QString& ACommentaire) {
    return Simple<IServiceDevoir>("ModifierCommentaire",
                                  [&](IServiceDevoir& s) { s.ModifierCommentaire(ANumeroDevoir, ACommentaire); });
}
bool ModifierCommentaire(const QString& ACommentaire) { return ModifierCommentaire(Courant(), ACommentaire); }

bool ModifierFaculatif(uint32_t ANumeroDevoir, bool AFacultatif, bool AEstBonus) {
    return Simple<IServiceDevoir>("ModifierFaculatif", [&](IServiceDevoir& s) {
        s.ModifierFaculatif(ANumeroDevoir, AFacultatif, AEstBonus);
    });
}
bool ModifierFaculatif(bool AFacultatif, bool AEstBonus) { return ModifierFaculatif(Courant(), AFacultatif, AEstBonus); }

bool ModifierVerrouillage(uint32_t ANumeroDevoir, bool AVerrouiller) {
    return Simple<IServiceDevoir>("ModifierVerrouillage",
                                  [&](IServiceDevoir& s) { s.ModifierVerrouillage(ANumeroDevoir, AVerrouiller); });
}
bool ModifierVerrouillage(bool AVerrouiller) { return ModifierVerrouillage(Courant(), AVerrouiller); }

bool Antidate(uint32_t ANumeroDevoir, double ADate) {
    return Simple<IServiceDevoir>("Antidate", [&](IServiceDevoir& s) { s.Antidate(ANumeroDevoir, ADate); });
}

bool ModifierParametrage(uint32_t ANumeroDevoir, double ADateDevoir, uint16_t ACoefficient, bool AVerrouille,
                         bool AFacultatif, bool ABonus, const QString& ACommentaire, uint16_t ABareme,
                         bool ARamenerSur20, double ADatePublication, const TNumeros& ATableauServices,
                         const TNumeros& ATableauPeriodesNotation1, const TNumeros& ATableauPeriodesNotation2) {
    return Simple<IServiceDevoir>("ModifierParametrage", [&](IServiceDevoir& s) {
        s.ModifierParametrage(ANumeroDevoir, ADateDevoir, ACoefficient, AVerrouille, AFacultatif, ABonus, ACommentaire,
                              ABareme, ARamenerSur20, ADatePublication, ATableauServices, ATableauPeriodesNotation1,
                              ATableauPeriodesNotation2);
    });
}

bool Supprimer(uint32_t ANumeroDevoir) {
    return Simple<IServiceDevoir>("Supprimer", [&](IServiceDevoir& s) { s.Supprimer(ANumeroDevoir); });
}

bool ModifierModificationClientTableau(const TNumeros& ATableauDevoirs, bool AModificationClient) {
    return Tableau<IServiceDevoir>("ModifierModificationClientTableau", ATableauDevoirs,
                                   [&](IServiceDevoir& s, const TNumeros& n, TypeOptionOperationTableau o) {
                                       return s.ModifierModificationClientTableau(n, AModificationClient, o);
                                   });
}

bool ModifierVerrouillageTableau(const TNumeros& ATableauDevoirs, bool AVerrouiller) {
    return Tableau<IServiceDevoir>("ModifierVerrouillageTableau", ATableauDevoirs,
                                   [&](IServiceDevoir& s, const TNumeros& n, TypeOptionOperationTableau o) {
                                       return s.ModifierVerrouillageTableau(n, AVerrouiller, o);
                                   });
}

bool ModifierPeriodeTableau(const TNumeros& ATableauDevoirs, bool AEstPeriodeNotationPrincipale,
                            uint32_t ANumeroPeriodeNotation) {
    return Tableau<IServiceDevoir>("ModifierPeriodeTableau", ATableauDevoirs,
                                   [&](IServiceDevoir& s, const TNumeros& n, TypeOptionOperationTableau o) {
                                       return s.ModifierPeriodeTableau(n, AEstPeriodeNotationPrincipale,
                                                                       ANumeroPeriodeNotation, o);
                                   });
}

bool ModifierFacultatifTableau(const TNumeros& ATableauDevoirs, bool AFacultatif, bool AEstBonus) {
    return Tableau<IServiceDevoir>("ModifierFacultatifTableau", ATableauDevoirs,
                                   [&](IServiceDevoir& s, const TNumeros& n, TypeOptionOperationTableau o) {
                                       return s.ModifierFacultatifTableau(n, AFacultatif, AEstBonus, o);
                                   });
}

bool SupprimerTableau(const TNumeros& ATableauDevoirs) {
    return Tableau<IServiceDevoir>(
        "SupprimerTableau", ATableauDevoirs,
        [](IServiceDevoir& s, const TNumeros& n, TypeOptionOperationTableau o) { return s.SupprimerTableau(n, o); });
}

} // namespace vsm::TraitementsAmb_Devoir
