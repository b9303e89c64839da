#include "services/grades/KorNoteDEleve.h"

#include "model/base/BaseXiAmb.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Devoir.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_NoteDEleve.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_Service.h"
#include "model/tables/UtilitairesCalculNote.h"
#include "platform/rtl/Exceptions.h"
#include "services/facades/AccesBaseCourante.h"
#include "services/grades/KorDevoir.h"
#include "services/grades/KorOutils.h"
#include "services/grades/KorPeriodeNotation.h"

#include <optional>

namespace vsm {

namespace {

TBaseXiAmb& Base() { return BaseEtablissementCourante(); }

bool Parcourir(const TCardinalDynArray& ANumeros, TRappelNote ARappel, void* AData) {
    TBaseXiAmb& base = Base();
    return ParcourirCurseur(base, base.Xi<TXiNoteDEleve>(), ANumeros, ARappel, AData);
}

// The grade under the cursor when it is the current student's.
const TypeNoteDEleve* NoteCouranteDeLEleveCourant() {
    TBaseXiAmb& base = Base();
    TXiNoteDEleve& notes = base.Xi<TXiNoteDEleve>();
    const uint32_t numero = Courant(notes);
    const TypeNoteDEleve* note = numero ? notes.Contenu(numero) : nullptr;
    const uint32_t eleve = Courant(base.Xi<TXiEleve>());
    return note && eleve != 0 && note->NumeroEleve == eleve ? note : nullptr;
}

// The code of the current student's grade for the current assessment, when
// he had a class on its day (equal to AClasse unless that is 0) and the
// assessment lies in the calculation period for that class.
std::optional<uint16_t> NoteDansPeriodePourClasse(uint32_t AClasse) {
    TBaseXiAmb& base = Base();
    const uint32_t numeroDevoir = Courant(base.Xi<TXiDevoir>());
    const uint32_t eleve = Courant(base.Xi<TXiEleve>());
    const TypeDevoir* devoir = numeroDevoir ? base.Xi<TXiDevoir>().Contenu(numeroDevoir) : nullptr;
    if (!devoir || !eleve)
        return std::nullopt;
    const uint32_t classe = base.Requetes<TRequetesEleve>().GetClasseDEleveALaDate(eleve, devoir->DateDevoir);
    if (classe == 0 || (AClasse != 0 && classe != AClasse) || !DevoirDansPeriodeCalcul(classe))
        return std::nullopt;
    TXiNoteDEleve& notes = base.Xi<TXiNoteDEleve>();
    const uint32_t n = notes.ChercherParDevoirEtEleve(numeroDevoir, eleve);
    const TypeNoteDEleve* note = n ? notes.Contenu(n) : nullptr;
    return note ? std::optional<uint16_t>(note->Note) : std::nullopt;
}

bool NoteDansPeriodeVaut(uint16_t ACode) {
    const std::optional<uint16_t> note = NoteDansPeriodePourClasse(0);
    return note && *note == ACode;
}

bool NoteCouranteVaut(uint16_t ACode) {
    const TypeNoteDEleve* note = NoteCouranteDeLEleveCourant();
    return note && note->Note == ACode;
}

} // namespace

bool ChercherNoteDEleve(uint32_t ANumeroDevoir, uint32_t ANumeroEleve) {
    TXiNoteDEleve& notes = Base().Xi<TXiNoteDEleve>();
    const uint32_t numero = notes.ChercherParDevoirEtEleve(ANumeroDevoir, ANumeroEleve);
    return numero != 0 && notes.GestionCourant()->Acceder(numero);
}

bool ParcourirNotesDuDevoir(TRappelNote ARappel, void* AData) {
    TBaseXiAmb& base = Base();
    TCardinalDynArray numeros;
    base.Xi<TXiNoteDEleve>().ListerNotesDeDevoir(Courant(base.Xi<TXiDevoir>()), numeros);
    return Parcourir(numeros, ARappel, AData);
}

bool ParcourirNotesDeLEleve(uint32_t ANumeroEleve, TRappelNote ARappel, void* AData) {
    TCardinalDynArray numeros;
    Base().Xi<TXiNoteDEleve>().ListerNotesDEleve(ANumeroEleve, numeros);
    return Parcourir(numeros, ARappel, AData);
}

bool ParcourirNotesDeLEleveCourant(TRappelNote ARappel, void* AData) {
    return ParcourirNotesDeLEleve(Courant(Base().Xi<TXiEleve>()), ARappel, AData);
}

uint32_t NombreNotesDuDevoir(uint32_t ANumeroDevoir) {
    TBaseXiAmb& base = Base();
    if (!ANumeroDevoir || !base.Xi<TXiDevoir>().Contenu(ANumeroDevoir))
        return 0;
    TCardinalDynArray numeros;
    base.Xi<TXiNoteDEleve>().ListerNotesDeDevoir(ANumeroDevoir, numeros);
    return uint32_t(numeros.Length());
}

uint32_t NombreNotesDuDevoirCourant() { return NombreNotesDuDevoir(Courant(Base().Xi<TXiDevoir>())); }

bool DevoirCourantADesNotes() { return NombreNotesDuDevoirCourant() > 0; }

uint32_t NombreNotesDeLEleve(uint32_t ANumeroEleve, TDateTime ADebut, TDateTime AFin) {
    TBaseXiAmb& base = Base();
    TXiNoteDEleve& notes = base.Xi<TXiNoteDEleve>();
    TCardinalDynArray numeros;
    notes.ListerNotesDEleve(ANumeroEleve, numeros);
    if (ADebut == 0 && AFin >= MaxDateTime)
        return uint32_t(numeros.Length());
    TXiDevoir& devoirs = base.Xi<TXiDevoir>();
    uint32_t nombre = 0;
    for (uint32_t n : numeros) {
        const TypeNoteDEleve* note = notes.Contenu(n);
        const TypeDevoir* devoir = note ? devoirs.Contenu(note->NumeroDevoir) : nullptr;
        if (devoir && devoir->DateDevoir >= ADebut && devoir->DateDevoir <= AFin)
            ++nombre;
    }
    return nombre;
}

uint32_t NombreNotesDeLEleveCourant(TDateTime ADebut, TDateTime AFin) {
    return NombreNotesDeLEleve(Courant(Base().Xi<TXiEleve>()), ADebut, AFin);
}

bool NoteDeLEleveCourant() { return NoteCouranteDeLEleveCourant() != nullptr; }

bool NoteReelleDeLEleveCourant() {
    const TypeNoteDEleve* note = NoteCouranteDeLEleveCourant();
    return note && UtilitairesCalculNote::EstNoteNumerique(note->Note);
}

bool NoteAbsentDeLEleveCourant() { return NoteCouranteVaut(UtilitairesCalculNote::NoteAbsent); }
bool NoteDispenseDeLEleveCourant() { return NoteCouranteVaut(UtilitairesCalculNote::NoteDispense); }
bool NoteNonNoteDeLEleveCourant() { return NoteCouranteVaut(UtilitairesCalculNote::NoteNonNote); }
bool NoteInapteDeLEleveCourant() { return NoteCouranteVaut(UtilitairesCalculNote::NoteInapte); }
bool NoteNonRenduDeLEleveCourant() { return NoteCouranteVaut(UtilitairesCalculNote::NoteNonRendu); }

bool EleveCourantANoteDansPeriode() {
    TBaseXiAmb& base = Base();
    const uint32_t devoir = Courant(base.Xi<TXiDevoir>());
    const uint32_t eleve = Courant(base.Xi<TXiEleve>());
    if (!devoir || !eleve || !DevoirDansPeriodeCalcul())
        return false;
    return base.Xi<TXiNoteDEleve>().ChercherParDevoirEtEleve(devoir, eleve) != 0;
}

bool EleveCourantANoteReelleDansPeriode() {
    const std::optional<uint16_t> note = NoteDansPeriodePourClasse(0);
    return note && UtilitairesCalculNote::EstNoteNumerique(*note);
}

bool EleveCourantAbsentDansPeriode() { return NoteDansPeriodeVaut(UtilitairesCalculNote::NoteAbsent); }
bool EleveCourantDispenseDansPeriode() { return NoteDansPeriodeVaut(UtilitairesCalculNote::NoteDispense); }
bool EleveCourantNonNoteDansPeriode() { return NoteDansPeriodeVaut(UtilitairesCalculNote::NoteNonNote); }
bool EleveCourantInapteDansPeriode() { return NoteDansPeriodeVaut(UtilitairesCalculNote::NoteInapte); }
bool EleveCourantNonRenduDansPeriode() { return NoteDansPeriodeVaut(UtilitairesCalculNote::NoteNonRendu); }

bool EleveCourantANoteDansPeriodePourClasse(uint32_t ANumeroClasse) {
    return NoteDansPeriodePourClasse(ANumeroClasse).has_value();
}

uint32_t NombreNotesDuProfesseur() {
    TBaseXiAmb& base = Base();
    uint32_t nombre = 0;
    for (uint32_t devoir : DevoirsDuProfesseurNumero(Courant(base.Xi<TXiProfesseur>())))
        nombre += NombreNotesDuDevoir(devoir);
    return nombre;
}

bool NoteDUnEleveDeLaClasseCourante() {
    TBaseXiAmb& base = Base();
    TXiNoteDEleve& notes = base.Xi<TXiNoteDEleve>();
    const uint32_t numero = Courant(notes);
    const TypeNoteDEleve* note = numero ? notes.Contenu(numero) : nullptr;
    const uint32_t classe = Courant(base.Xi<TXiClasse>());
    const TypeDevoir* devoir = note ? base.Xi<TXiDevoir>().Contenu(note->NumeroDevoir) : nullptr;
    return devoir && classe != 0 &&
           base.Requetes<TRequetesEleve>().EstEleveDeClasseALaDate(note->NumeroEleve, classe, devoir->DateDevoir);
}

namespace {

// The latest assessment day of the student's grades that is not after the
// limit, among the assessments the filter keeps.
template <class TFiltre>
TDateTime DerniereDateNote(uint32_t AEleve, TDateTime ALimite, TFiltre AGarder) {
    TBaseXiAmb& base = Base();
    TXiNoteDEleve& notes = base.Xi<TXiNoteDEleve>();
    TXiDevoir& devoirs = base.Xi<TXiDevoir>();
    TCardinalDynArray numeros;
    if (AEleve)
        notes.ListerNotesDEleve(AEleve, numeros);
    TDateTime resultat = 0;
    for (uint32_t n : numeros) {
        const TypeNoteDEleve* note = notes.Contenu(n);
        const TypeDevoir* devoir = note ? devoirs.Contenu(note->NumeroDevoir) : nullptr;
        if (devoir && resultat < devoir->DateDevoir && devoir->DateDevoir <= ALimite && AGarder(note->NumeroDevoir))
            resultat = devoir->DateDevoir;
    }
    return resultat;
}

} // namespace

TDateTime DerniereDateNoteDeLEleveCourant(TDateTime ALimite) {
    return DerniereDateNote(Courant(Base().Xi<TXiEleve>()), ALimite, [](uint32_t) { return true; });
}

TDateTime DerniereDateNoteDeLEleveDansGroupe(uint32_t ANumeroGroupe, TDateTime ALimite) {
    TBaseXiAmb& base = Base();
    const uint32_t eleve = Courant(base.Xi<TXiEleve>());
    const TRequetesServiceNotation& requetes = base.Requetes<TRequetesServiceNotation>();
    TXiService& services = base.Xi<TXiService>();
    return DerniereDateNote(eleve, ALimite, [&](uint32_t ADevoir) {
        const uint32_t numero = requetes.GetServiceDuDevoirDeLEleve(eleve, ADevoir);
        const TypeService* service = numero ? services.Contenu(numero) : nullptr;
        return service && service->NumeroGroupe == ANumeroGroupe;
    });
}

} // namespace vsm
