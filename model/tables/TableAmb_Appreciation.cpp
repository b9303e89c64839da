#include "model/tables/TableAmb_Appreciation.h"

#include "model/tables/TableAmb_Service.h"

#include <algorithm>

namespace vsm {

namespace {

// Blanks and control characters (below 33) off both ends.
QString SansBlancsAuxBords(const QString& ATexte) {
    qsizetype debut = 0, fin = ATexte.size();
    while (debut < fin && ATexte[debut].unicode() < 33)
        ++debut;
    while (fin > debut && ATexte[fin - 1].unicode() < 33)
        --fin;
    return ATexte.mid(debut, fin - debut);
}

} // namespace

uint32_t TXiAppreciation::ChercherAppreciation(uint32_t ANumeroEleve, uint32_t ANumeroClasse,
                                               uint32_t ANumeroService, uint32_t ANumeroPeriode,
                                               uint32_t ARang) const {
    TypeAppreciation cle;
    cle.NumeroEleve = ANumeroEleve;
    cle.NumeroClasse = ANumeroClasse;
    cle.NumeroService = ANumeroService;
    cle.NumeroPeriodeNotation = ANumeroPeriode;
    cle.Rang = ARang;
    return IndexCle()->ChercherPremier(cle);
}

void TXiAppreciation::ListerAppreciationsDeClasse(uint32_t ANumeroClasse, TCardinalDynArray& ANumeros) const {
    TypeAppreciation cle;
    cle.NumeroClasse = ANumeroClasse;
    ANumeros = IndexClassePeriodeRang()->ChercherNumeros(cle, 1);
}

void TXiAppreciation::ListerAppreciationsDEleve(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros) const {
    TypeAppreciation cle;
    cle.NumeroEleve = ANumeroEleve;
    ANumeros = IndexEleveService()->ChercherNumeros(cle, 1);
}

void TXiAppreciation::ListerAppreciationsDePeriode(uint32_t ANumeroPeriode, TCardinalDynArray& ANumeros) const {
    TypeAppreciation cle;
    cle.NumeroPeriodeNotation = ANumeroPeriode;
    ANumeros = IndexPeriode()->ChercherNumeros(cle, 1);
}

void TXiAppreciation::ListerAppreciationsDeService(uint32_t ANumeroService, TCardinalDynArray& ANumeros) const {
    TypeAppreciation cle;
    cle.NumeroService = ANumeroService;
    ANumeros = IndexService()->ChercherNumeros(cle, 1);
}

void TXiAppreciation::ListerAppreciationsDEleveDansService(uint32_t ANumeroEleve, uint32_t ANumeroService,
                                                           TCardinalDynArray& ANumeros) const {
    TypeAppreciation cle;
    cle.NumeroEleve = ANumeroEleve;
    cle.NumeroService = ANumeroService;
    ANumeros = IndexEleveService()->ChercherNumeros(cle, 2);
}

void TXiAppreciation::GetIntituleAppreciation(uint32_t ANumeroService, uint32_t ANumeroEleve, uint32_t ARang,
                                              uint32_t ANumeroClasse, uint32_t ANumeroPeriode,
                                              bool AAvecSousServices, QString& AIntitule) const {
    std::vector<uint32_t> chemin;
    GetIntitule(ANumeroService, ANumeroEleve, ARang, ANumeroClasse, ANumeroPeriode, AAvecSousServices, AIntitule,
                chemin);
}

void TXiAppreciation::GetIntitule(uint32_t ANumeroService, uint32_t ANumeroEleve, uint32_t ARang,
                                  uint32_t ANumeroClasse, uint32_t ANumeroPeriode, bool AAvecSousServices,
                                  QString& AIntitule, std::vector<uint32_t>& AChemin) const {
    AIntitule.clear();
    if (const TypeAppreciation* a =
            Contenu(ChercherAppreciation(ANumeroEleve, ANumeroClasse, ANumeroService, ANumeroPeriode, ARang)))
        AIntitule = SansBlancsAuxBords(a->Intitule);
    if (!AAvecSousServices)
        return;
    const TypeService* service = XiService()->Contenu(ANumeroService);
    if (!service || !(service->EstEnCoEnseignement || AIntitule.isEmpty()))
        return;
    // A damaged tree could lead back to a service already on the way down.
    if (std::find(AChemin.begin(), AChemin.end(), ANumeroService) != AChemin.end())
        return;
    AChemin.push_back(ANumeroService);
    TCardinalDynArray sousServices;
    XiService()->GetNumerosSousServices(ANumeroService, sousServices);
    for (uint32_t s : sousServices) {
        QString texte;
        GetIntitule(s, ANumeroEleve, ARang, ANumeroClasse, ANumeroPeriode, AAvecSousServices, texte, AChemin);
        AIntitule = AIntitule + u' ' + texte;
    }
    AChemin.pop_back();
}

template <class Filtre>
int32_t TXiAppreciation::LongueurMax(Filtre AFiltre) const {
    int32_t longueur = 0;
    for (uint32_t n : Numeros()) {
        const TypeAppreciation* a = Contenu(n);
        if (AFiltre(*a))
            longueur = std::max<int32_t>(longueur, int32_t(a->Intitule.size()));
    }
    return longueur;
}

int32_t TXiAppreciation::LongueurMaxAppreciationsProfesseurs() const {
    return LongueurMax([](const TypeAppreciation& A) { return A.NumeroService != 0 && A.Rang != 0; });
}

int32_t TXiAppreciation::LongueurMaxAppreciationsGenerales() const {
    return LongueurMax([](const TypeAppreciation& A) { return A.NumeroService == 0 && A.Rang >= 1 && A.Rang <= 6; });
}

int32_t TXiAppreciation::LongueurMaxAppreciationsCPE() const {
    return LongueurMax([](const TypeAppreciation& A) { return A.NumeroService == 0 && A.Rang == 7; });
}

int32_t TXiAppreciation::LongueurMaxAppreciationsProfesseursReleve() const {
    return LongueurMax([](const TypeAppreciation& A) { return A.NumeroService != 0 && A.Rang == 0; });
}

int32_t TXiAppreciation::LongueurMaxAppreciationsGeneralesReleve() const {
    return LongueurMax([](const TypeAppreciation& A) { return A.NumeroService == 0 && A.Rang == 0; });
}

} // namespace vsm
