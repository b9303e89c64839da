#include "services/grades/KorRelationClasseEleve.h"

#include "model/base/BaseXiAmb.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_Niveau.h"
#include "platform/rtl/Exceptions.h"
#include "services/facades/AccesBaseCourante.h"
#include "services/grades/KorOutils.h"
#include "services/grades/KorPeriodeNotation.h"

#include <algorithm>
#include <unordered_map>

namespace vsm {

namespace {

// The first trimester is the article 1 of every base.
constexpr uint32_t cT1 = 1;

TBaseXiAmb& Base() { return BaseEtablissementCourante(); }

const TRequetesEleve& Eleves() { return Base().Requetes<TRequetesEleve>(); }

uint32_t EleveCourant() { return Courant(Base().Xi<TXiEleve>()); }
uint32_t ClasseCourante() { return Courant(Base().Xi<TXiClasse>()); }

TCardinalDynArray ElevesDeLaClasseSurAnnee(uint32_t AClasse) {
    TCardinalDynArray eleves;
    if (AClasse)
        Eleves().GetElevesDeClasseSurAnnee(AClasse, eleves);
    return eleves;
}

// The built-in troisième level; 0 while it does not exist.
uint32_t NiveauTroisieme() {
    TXiNiveau& niveaux = Base().Xi<TXiNiveau>();
    for (uint32_t n : niveaux.EnumererNumeros())
        if (const TypeNiveau* niveau = niveaux.Contenu(n); niveau && niveau->OrigineCreation == OCN_Pre_3EME)
            return n;
    return 0;
}

} // namespace

TypeListeCardinal TRelationClasseEleve::ListeElevesDeLaClasseNumeroParNomEleve(uint32_t ANumeroClasse,
                                                                               TDateTime ADateDebut,
                                                                               TDateTime ADateFin) {
    TCardinalDynArray eleves;
    Eleves().GetElevesDeClasse(ANumeroClasse, false, ADateDebut, ADateFin, eleves);
    // Rank each student by his place in the name key.
    std::unordered_map<uint32_t, int32_t> rangs;
    int32_t rang = 0;
    for (uint32_t n : Base().Xi<TXiEleve>().IndexNomPrenomDateNaissance()->Numeros())
        rangs.emplace(n, rang++);
    std::vector<uint32_t> tries(eleves.begin(), eleves.end());
    std::stable_sort(tries.begin(), tries.end(), [&](uint32_t A, uint32_t B) {
        const auto a = rangs.find(A), b = rangs.find(B);
        const int32_t ra = a == rangs.end() ? rang : a->second, rb = b == rangs.end() ? rang : b->second;
        return ra < rb;
    });
    TypeListeCardinal liste;
    for (uint32_t n : tries)
        liste.Append(n);
    return liste;
}

int32_t TRelationClasseEleve::NombreDElevesDeLaClasseNumero(uint32_t ANumeroClasse, TDateTime ADateDebut,
                                                            TDateTime ADateFin) {
    return ListeElevesDeLaClasseNumeroParNomEleve(ANumeroClasse, ADateDebut, ADateFin).Count();
}

uint32_t EffectifClasse(uint32_t ANumeroClasse, TDateTime ADebut, TDateTime AFin) {
    return uint32_t(TRelationClasseEleve::NombreDElevesDeLaClasseNumero(ANumeroClasse, ADebut, AFin));
}

bool EleveCourantDansClasseCourante() {
    const uint32_t eleve = EleveCourant();
    const uint32_t classe = ClasseCourante();
    return eleve != 0 && classe != 0 && Eleves().GetClasseDEleveSurAnnee(eleve) == classe;
}

bool EleveCourantEnTroisieme() {
    const uint32_t eleve = EleveCourant();
    const uint32_t niveau = NiveauTroisieme();
    if (!eleve || !niveau)
        return false;
    const uint32_t numero = Eleves().GetClasseDEleveSurAnnee(eleve);
    const TypeClasse* classe = numero ? Base().Xi<TXiClasse>().Contenu(numero) : nullptr;
    return classe && classe->NumeroNiveau == niveau;
}

bool ExisteElevesEnTroisieme() {
    const uint32_t niveau = NiveauTroisieme();
    if (!niveau)
        return false;
    TCardinalDynArray eleves;
    Eleves().GetElevesDeNiveau(niveau, eleves);
    return !eleves.empty();
}

uint32_t NombreClassesDeLEleveCourant(TDateTime ADebut, TDateTime AFin) {
    const uint32_t eleve = EleveCourant();
    return eleve ? Eleves().NombreClassesDEleve(eleve, ADebut, AFin) : 0;
}

uint32_t NombreElevesAvecJeuCoefficient(uint32_t ANumeroJeu) {
    const TRequetesEleve& requetes = Eleves();
    const uint32_t periode = NumeroPeriodeNotationCourante();
    uint32_t nombre = 0;
    for (uint32_t eleve : ElevesDeLaClasseSurAnnee(ClasseCourante()))
        if (requetes.GetNumeroJeuCoefficientDEleve(eleve, periode) == ANumeroJeu)
            ++nombre;
    return nombre;
}

bool ClasseAvecJeuCoefficientEleve() {
    const TRequetesEleve& requetes = Eleves();
    for (uint32_t eleve : ElevesDeLaClasseSurAnnee(ClasseCourante()))
        if (requetes.GetNumeroJeuCoefficientDEleve(eleve, cT1) != 0)
            return true;
    return false;
}

bool ClasseCommuneDesEleves(std::span<const uint32_t> AEleves, uint32_t& ANumeroClasse) {
    ANumeroClasse = 0;
    if (AEleves.empty())
        return false;
    const TRequetesEleve& requetes = Eleves();
    const uint32_t classe = requetes.GetClasseDEleveSurAnnee(AEleves.front());
    for (uint32_t eleve : AEleves.subspan(1))
        if (requetes.GetClasseDEleveSurAnnee(eleve) != classe)
            return false;
    ANumeroClasse = classe;
    return true;
}

} // namespace vsm
