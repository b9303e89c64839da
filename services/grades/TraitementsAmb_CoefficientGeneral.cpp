#include "services/grades/TraitementsAmb_CoefficientGeneral.h"

#include "model/base/BaseXiAmb.h"
#include "model/queries/Requetes_Coefficient.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_CoefficientGeneral.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_Service.h"
#include "model/tables/TableAmb_Simulation.h"
#include "platform/rtl/Exceptions.h"
#include "services/facades/AccesBaseCourante.h"
#include "services/facades/TraitementsAmb.h"
#include "services/grades/IServiceCoefficientGeneral.h"
#include "services/grades/KorOutils.h"
#include "services/grades/KorPeriodeNotation.h"

#include <vector>

namespace vsm::TraitementsAmb_CoefficientGeneral {

using namespace vsm::traitements;

bool Creer(uint32_t ANumeroMatiere, uint32_t ANumeroSimulation, uint32_t ANumeroJeuCoefficient, uint32_t ANumeroClasse,
           uint16_t ACoefficient, uint32_t ANumeroPeriodeNotation) {
    return Creation<IServiceCoefficientGeneral, TXiCoefficientGeneral>(
        "Creer", [&](IServiceCoefficientGeneral& s, uint32_t& ANumeroCree) {
            s.Creer(ANumeroMatiere, ANumeroSimulation, ANumeroJeuCoefficient, ANumeroClasse, ACoefficient,
                    ANumeroPeriodeNotation, ANumeroCree);
        });
}

bool ModifierValeurCoefficient(uint32_t ANumeroCoefficientGeneral, uint16_t ACoefficient) {
    return Simple<IServiceCoefficientGeneral>("ModifierValeurCoefficient", [&](IServiceCoefficientGeneral& s) {
        s.ModifierValeurCoefficient(ANumeroCoefficientGeneral, ACoefficient);
    });
}
bool ModifierValeurCoefficient(uint16_t ACoefficient) {
    return ModifierValeurCoefficient(NumeroCourant<TXiCoefficientGeneral>(), ACoefficient);
}

bool Supprimer(uint32_t ANumeroCoefficientGeneral) {
    return Simple<IServiceCoefficientGeneral>(
        "Supprimer", [&](IServiceCoefficientGeneral& s) { s.Supprimer(ANumeroCoefficientGeneral); });
}
bool Supprimer() { return Supprimer(NumeroCourant<TXiCoefficientGeneral>()); }

namespace {

TBaseXiAmb& Base() { return BaseEtablissementCourante(); }

// Period 0 and the official periods share the first trimester's coefficients.
uint32_t PeriodeDeCoefficient(TBaseXiAmb& ABase, uint32_t APeriode) {
    ABase.Xi<TXiPeriodeNotation>().NormaliserNumeroPeriode(APeriode);
    return APeriode;
}

// The only article of that key over its first AChamps fields, else 0.
template <class TIndex>
uint32_t ArticleUnique(TIndex* AIndex, const TypeCoefficientGeneral& ACle, int32_t AChamps) {
    const TCardinalDynArray numeros = AIndex->ChercherNumeros(ACle, AChamps);
    return numeros.size() == 1 ? numeros[0] : 0;
}

uint32_t ArticleDeClasse(TXiCoefficientGeneral& ATable, uint32_t AMatiere, uint32_t AClasse, uint32_t AJeu,
                         uint32_t APeriode) {
    TypeCoefficientGeneral cle{};
    cle.NumeroMatiere = AMatiere;
    cle.NumeroClasse = AClasse;
    cle.NumeroJeuCoefficient = AJeu;
    cle.NumeroSimulation = 0;
    cle.NumeroPeriodeNotation = APeriode;
    return ArticleUnique(ATable.IndexMatiereClasse(), cle, 5);
}

// The article that applies to the service, 0 when none does.
uint32_t ArticleDuService(TBaseXiAmb& ABase, uint32_t AService, uint32_t ASimulation, uint32_t AJeu,
                          uint32_t APeriode) {
    TXiService& services = ABase.Xi<TXiService>();
    TXiCoefficientGeneral& coefficients = ABase.Xi<TXiCoefficientGeneral>();
    const uint32_t periode = PeriodeDeCoefficient(ABase, APeriode);
    if (!ABase.Requetes<TRequetesCoefficient>().EstPeriodeDeCoefficient(periode))
        return 0;
    // A part attached to a class's subject service takes that service's coefficient.
    uint32_t numero = AService;
    if (const uint32_t rattachement = services.GetNumeroServiceRattachement(AService); rattachement != 0)
        numero = rattachement;
    const TypeService* service = services.Contenu(numero);
    if (!service)
        return 0;
    const uint32_t matiere = services.GetNumeroMatiereDuService(*service);
    if (ASimulation != 0) {
        TypeCoefficientGeneral cle{};
        cle.NumeroMatiere = matiere;
        cle.NumeroSimulation = ASimulation;
        return ArticleUnique(coefficients.IndexMatiereSimulation(), cle, 2);
    }
    if (service->NumeroClasse != 0)
        return ArticleDeClasse(coefficients, matiere, service->NumeroClasse, AJeu, periode);
    if (AJeu != 0)
        return 0;
    // A service over several classes has a coefficient only when all its
    // class parts resolve to the same article.
    TCardinalDynArray parties;
    services.GetNumerosServicesParties(numero, parties);
    uint32_t commun = 0;
    bool premier = true;
    for (uint32_t p : parties) {
        const TypeService* partie = services.Contenu(p);
        const uint32_t article = partie ? ArticleDeClasse(coefficients, services.GetNumeroMatiereDuService(*partie),
                                                          partie->NumeroClasse, 0, periode)
                                        : 0;
        if (premier) {
            commun = article;
            premier = false;
        } else if (article != commun)
            return 0;
    }
    return commun;
}

bool Parcourir(const std::vector<uint32_t>& ANumeros, TRappelCoefficient ARappel, void* AData) {
    TBaseXiAmb& base = Base();
    TXiCoefficientGeneral& table = base.Xi<TXiCoefficientGeneral>();
    TCurseurSauve sauve(table);
    for (uint32_t n : ANumeros) {
        table.GestionCourant()->Acceder(n);
        if (ARappel(&base, AData))
            return true;
    }
    return false;
}

} // namespace

bool ChercherCoefficientDuService(uint32_t ANumeroSimulation, uint32_t ANumeroJeuCoefficient,
                                  uint32_t ANumeroPeriodeNotation) {
    TBaseXiAmb& base = Base();
    const uint32_t article = ArticleDuService(base, Courant(base.Xi<TXiService>()), ANumeroSimulation,
                                              ANumeroJeuCoefficient, ANumeroPeriodeNotation);
    return article != 0 && base.Xi<TXiCoefficientGeneral>().GestionCourant()->Acceder(article);
}

uint16_t CoefficientDuService(uint32_t ANumeroService, uint32_t ANumeroPeriodeNotation) {
    TBaseXiAmb& base = Base();
    TXiCoefficientGeneral& coefficients = base.Xi<TXiCoefficientGeneral>();
    const uint32_t article = base.Xi<TXiService>().Contenu(ANumeroService)
                                 ? ArticleDuService(base, ANumeroService, 0, 0, ANumeroPeriodeNotation)
                                 : 0;
    const TypeCoefficientGeneral* c = article ? coefficients.Contenu(article) : nullptr;
    return c ? c->Coefficient : TXiCoefficientGeneral::CoefficientParDefaut;
}

bool ModifierCoefficientDuJeu(uint32_t ANumeroJeuCoefficient, uint16_t ACoefficient) {
    TBaseXiAmb& base = Base();
    const uint32_t periode = PeriodeDeCoefficient(base, NumeroPeriodeNotationCourante());
    TXiService& services = base.Xi<TXiService>();
    const uint32_t service = Courant(services);
    if (ChercherCoefficientDuService(0, ANumeroJeuCoefficient, periode)) {
        if (ACoefficient == TXiCoefficientGeneral::CoefficientParDefaut)
            return Supprimer();
        return ModifierValeurCoefficient(ACoefficient);
    }
    if (ACoefficient == TXiCoefficientGeneral::CoefficientParDefaut)
        return true;
    const TypeService* s = services.Contenu(service);
    // A set's coefficients are per class: one made without a class would never be found.
    if (!s || s->NumeroClasse == 0)
        return false;
    return Creer(services.GetNumeroMatiereDuService(*s), 0, ANumeroJeuCoefficient, s->NumeroClasse, ACoefficient,
                 periode);
}

bool CopierCoefficientsDansJeu(uint32_t ANumeroClasse, uint32_t ANumeroJeuCoefficient, uint32_t ANumeroPeriode) {
    TBaseXiAmb& base = Base();
    TXiCoefficientGeneral& coefficients = base.Xi<TXiCoefficientGeneral>();
    TCurseurSauve classe(base.Xi<TXiClasse>());
    TCurseurSauve coefficient(coefficients);
    const uint32_t periode = PeriodeDeCoefficient(base, NumeroPeriodeNotationCourante());
    // Read them all first: the creations change the table being read.
    TCardinalDynArray numeros;
    coefficients.GetNumerosDeClasse(ANumeroClasse, numeros);
    std::vector<TypeCoefficientGeneral> standards;
    for (uint32_t n : numeros)
        if (const TypeCoefficientGeneral* c = coefficients.Contenu(n);
            c && c->NumeroSimulation == 0 && c->NumeroJeuCoefficient == 0 && c->NumeroPeriodeNotation == periode)
            standards.push_back(*c);
    bool reussi = true;
    for (const TypeCoefficientGeneral& c : standards)
        reussi =
            Creer(c.NumeroMatiere, 0, ANumeroJeuCoefficient, ANumeroClasse, c.Coefficient, ANumeroPeriode) && reussi;
    return reussi;
}

bool ParcourirCoefficientsDeLaClasse(TRappelCoefficient ARappel, void* AData) {
    TBaseXiAmb& base = Base();
    TCardinalDynArray numeros;
    base.Xi<TXiCoefficientGeneral>().GetNumerosDeClasse(Courant(base.Xi<TXiClasse>()), numeros);
    return Parcourir({numeros.begin(), numeros.end()}, ARappel, AData);
}

bool ParcourirCoefficientsStandardsDeLaClasse(TRappelCoefficient ARappel, void* AData) {
    TBaseXiAmb& base = Base();
    TXiCoefficientGeneral& coefficients = base.Xi<TXiCoefficientGeneral>();
    const uint32_t periode = PeriodeDeCoefficient(base, NumeroPeriodeNotationCourante());
    TCardinalDynArray numeros;
    std::vector<uint32_t> standards;
    coefficients.GetNumerosDeClasse(Courant(base.Xi<TXiClasse>()), numeros);
    for (uint32_t n : numeros)
        if (const TypeCoefficientGeneral* c = coefficients.Contenu(n);
            c && c->NumeroSimulation == 0 && c->NumeroJeuCoefficient == 0 && c->NumeroPeriodeNotation == periode)
            standards.push_back(n);
    return Parcourir(standards, ARappel, AData);
}

bool ParcourirCoefficientsDeLaSimulation(TRappelCoefficient ARappel, void* AData) {
    TBaseXiAmb& base = Base();
    TCardinalDynArray numeros;
    base.Xi<TXiCoefficientGeneral>().GetNumerosDeSimulation(Courant(base.Xi<TXiSimulation>()), numeros);
    return Parcourir({numeros.begin(), numeros.end()}, ARappel, AData);
}

} // namespace vsm::TraitementsAmb_CoefficientGeneral
