#include "services/grades/KorClasse.h"

#include "core/journal/Traceur.h"
#include "model/base/BaseXiAmb.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_MaquetteReleve.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_Service.h"
#include "platform/rtl/Exceptions.h"
#include "services/facades/AccesBaseCourante.h"
#include "services/grades/KorOutils.h"

namespace vsm {

namespace {

TBaseXiAmb& Base() { return BaseEtablissementCourante(); }

TXiClasse& Classes() { return Base().Xi<TXiClasse>(); }

const TypeClasse* Classe(uint32_t ANumero) { return ANumero ? Classes().Contenu(ANumero) : nullptr; }

// The class's transcript template, or nullptr.
const TypeMaquetteReleve* Maquette(uint32_t ANumeroClasse) {
    const TypeClasse* classe = Classe(ANumeroClasse);
    return classe && classe->NumeroMaquetteReleve ? Base().Xi<TXiMaquetteReleve>().Contenu(classe->NumeroMaquetteReleve)
                                                  : nullptr;
}

bool VisibleEtExtraite(const TypeClasse& AClasse) { return AClasse.Visible && AClasse.EstExtrait; }

} // namespace

uint32_t NiveauDeLaClasse(uint32_t ANumeroClasse) {
    const TypeClasse* classe = Classe(ANumeroClasse);
    return classe ? classe->NumeroNiveau : 0;
}

bool ClasseNoteeParPeriodes(uint32_t ANumeroClasse) {
    const TypeClasse* classe = Classe(ANumeroClasse);
    return classe && (classe->GenreNotation == TypeGenreNotation::Trimestrielle ||
                      classe->GenreNotation == TypeGenreNotation::Semestrielle);
}

bool ClasseAUneMaquetteReleve(uint32_t ANumeroClasse) {
    if (!Maquette(ANumeroClasse))
        return false;
    TXiMaquetteReleve& maquettes = Base().Xi<TXiMaquetteReleve>();
    return maquettes.GestionCourant()->Acceder(Classe(ANumeroClasse)->NumeroMaquetteReleve);
}

bool ReleveAvecAppreciations(uint32_t ANumeroClasse) {
    const TypeMaquetteReleve* maquette = Maquette(ANumeroClasse);
    return !maquette || maquette->AfficherAppreciations;
}

bool ReleveAvecOrdreMatiereBulletin(uint32_t ANumeroClasse) {
    const TypeMaquetteReleve* maquette = Maquette(ANumeroClasse);
    return maquette && maquette->AppliquerOrdreMatiereBulletin;
}

void BornesPeriodeDeLaClasse(uint32_t ANumeroClasse, TypeGenrePeriodeNotationStd APeriode, TDateTime& ADebut,
                             TDateTime& AFin) {
    BornesPeriodePourClasse(Base().Xi<TXiPeriodeNotation>().GetNumeroPeriodeOfficielle(APeriode), ANumeroClasse, ADebut,
                            AFin);
}

bool ParcourirClasses(TRappelParcoursBase ARappel, void* AData) {
    TBaseXiAmb& base = Base();
    return ParcourirCurseur(base, base.Xi<TXiClasse>(), base.Xi<TXiClasse>().Numeros(), ARappel, AData);
}

void ClassesDuProfesseur(uint32_t ANumeroProfesseur, TCardinalDynArray& AClasses) {
    AClasses = TCardinalDynArray();
    if (ANumeroProfesseur)
        Base().Xi<TXiService>().GetNumerosClassesDuProfesseur(ANumeroProfesseur, false, AClasses);
}

uint32_t NombreClassesDuProfesseur() {
    TCardinalDynArray classes;
    ClassesDuProfesseur(Courant(Base().Xi<TXiProfesseur>()), classes);
    return uint32_t(classes.Length());
}

bool ChercherClasseParNom(const QString& ANom) {
    TXiClasse& classes = Classes();
    uint32_t trouvee = 0, suivante = 0, derniere = 0;
    for (uint32_t n : classes.IndexVisibleExtraitNom()->Numeros()) {
        const TypeClasse* classe = classes.Contenu(n);
        if (!classe || !VisibleEtExtraite(*classe))
            break;
        derniere = n;
        if (classe->Nom == ANom) {
            trouvee = n;
            break;
        }
        if (!suivante && QString::compare(classe->Nom, ANom, Qt::CaseInsensitive) > 0)
            suivante = n;
    }
    const uint32_t cible = trouvee ? trouvee : suivante ? suivante : derniere;
    const TypeClasse* classe = Classe(cible);
    if (!classe)
        return false;
    classes.GestionCourant()->Acceder(cible);
    return classe->Ident > 1;
}

bool ClasseUtilisee(uint32_t ANumeroClasse) {
    TBaseXiAmb& base = Base();
    TXiService& services = base.Xi<TXiService>();
    TCardinalDynArray propres;
    services.GetNumerosServicesDeClasse(ANumeroClasse, false, propres);
    for (uint32_t s : propres)
        if (const TypeService* service = services.Contenu(s); service && service->NumeroGroupe == 0)
            return true;
    // A class some student belonged to is in use until the school-life count
    // over his membership intervals can be made: deleting it could lose his
    // school-life records.
    const TRequetesEleve& eleves = base.Requetes<TRequetesEleve>();
    TCardinalDynArray membres;
    eleves.GetElevesDeClasse(ANumeroClasse, false, 0, MaxDateTime, membres);
    return !membres.empty();
}

uint32_t NombreClassesExtraitesPostBac() {
    TXiClasse& classes = Classes();
    uint32_t nombre = 0;
    for (uint32_t n : classes.EnumererNumeros())
        if (const TypeClasse* classe = classes.Contenu(n); classe && classe->EstExtraitPostBac)
            ++nombre;
    return nombre;
}

bool ModifierExtraitPostBac(bool AValeur) {
    TXiClasse& classes = Classes();
    const uint32_t n = Courant(classes);
    const TypeClasse* lue = n ? classes.Contenu(n) : nullptr;
    if (!lue)
        return false;
    TypeClasse classe = *lue;
    classe.EstExtraitPostBac = AValeur;
    try {
        classes.Modifier(n, classe);
    } catch (const Exception& e) {
        TCustomTraceur::TracerChaine(TraceurGlobal(), QStringLiteral("Écriture refusée : ") + e.Message());
        return false;
    }
    // Carrying the flag to the class's students waits for the student logic.
    return true;
}

QString MessageClassesUtilisees(int32_t ANombreSelection) {
    return ANombreSelection == 1 ? QStringLiteral("Cette classe étant utilisée, elle ne peut pas être supprimée !")
                                 : QStringLiteral("Ces classes étant utilisées, elles ne peuvent être supprimées !");
}

QString QuestionSuppressionClasses(int32_t ANombreSelection, int32_t ANombreUtilisees, bool AAvecEleves) {
    QString texte;
    if (AAvecEleves)
        texte = QStringLiteral("Attention : Tous les élèves de") + QLatin1Char(' ') +
                (ANombreSelection == 1 ? QStringLiteral("cette classe") : QStringLiteral("ces classes")) +
                QLatin1Char(' ') + QStringLiteral("vont être supprimés !") + QLatin1Char('\n');
    if (ANombreUtilisees > 0)
        texte += QString::number(ANombreUtilisees) + QLatin1Char(' ') + QStringLiteral("classe") +
                 (ANombreUtilisees == 1 ? QLatin1Char(' ') + QStringLiteral("utilisée ne sera pas supprimée.")
                                        : QStringLiteral("s utilisées ne seront pas supprimées.")) +
                 QLatin1Char('\n') + QStringLiteral("Voulez-vous supprimer le reste de la sélection ?");
    else
        texte += QStringLiteral("Voulez-vous supprimer la sélection ?");
    return texte;
}

QString QuestionChangementNiveau(int32_t ANombreClasses, const QString& ANomClasse) {
    if (ANombreClasses == 1)
        return QStringLiteral("Si vous avez saisi des orientations pour les élèves de la classe ") + ANomClasse +
               QStringLiteral(", celles ci seront supprimées par le changement de niveau de la classe, voulez vous "
                              "effectivement changer le niveau d'orientation de la classe?");
    return QStringLiteral("Si vous avez saisi des orientations pour les élèves des classes sélectionnées, celles-ci "
                          "seront supprimées par le changement de niveau de la classe, voulez-vous effectivement "
                          "changer le niveau d'orientation des classes sélectionnées ?");
}

} // namespace vsm
