#include "exchange/gradesfile/KorBasesProfesseurs.h"

#include "core/containers/I_TransactionBase.h"
#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_Civilite.h"
#include "model/tables/TableAmb_Professeur.h"
#include "services/facades/AccesBaseCourante.h"
#include "services/grades/KorDevoir.h"
#include "services/grades/KorNoteDEleve.h"
#include "services/grades/KorOutils.h"

#include <algorithm>
#include <cmath>

namespace vsm {

namespace {

TBaseXiAmb& Base() { return BaseEtablissementCourante(); }

TXiBasesProfesseurs& Registre() { return Base().Xi<TXiBasesProfesseurs>(); }

// Runs AAction in one transaction of the current base: validated when it
// returns, cancelled when it raises (the exception is traced and gives false).
template <class F>
bool DansTransaction(const char* AOperation, F AAction) {
    try {
        IPtr<ITransactionBase> transaction = Base().CreerTransaction(false);
        try {
            AAction();
        } catch (...) {
            transaction->Annuler();
            throw;
        }
        transaction->Valider();
        return true;
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("%1 : %2").arg(QLatin1String(AOperation), e.Message()));
    } catch (const std::exception& e) {
        DebugLogger().logln(QStringLiteral("%1 : %2").arg(QLatin1String(AOperation), QString::fromUtf8(e.what())));
    } catch (...) {
        DebugLogger().logln(QStringLiteral("%1 : exception inconnue").arg(QLatin1String(AOperation)));
    }
    return false;
}

void RemplirSlot(TypeNbInfosRecuperees& ASlot, TDateTime ADate, const QString& AExecuteur,
                 const TypeComptesBaseProf& AComptes) {
    ASlot.NbDevoirs = AComptes.NbDevoirs;
    ASlot.NbNotes = AComptes.NbNotes;
    ASlot.NbAppreciations = AComptes.NbAppreciations;
    ASlot.NbOrientationsEleve = AComptes.NbOrientationsEleve;
    ASlot.Date = ADate;
    ASlot.NomExecuteur = AExecuteur;
}

std::vector<uint32_t> RecordsDuProfesseur(uint32_t AProfesseur) {
    TCardinalDynArray numeros;
    Registre().ListerParProfesseur(AProfesseur, numeros);
    std::vector<uint32_t> r;
    for (uint32_t i = 0; i < uint32_t(numeros.Length()); ++i)
        r.push_back(numeros[i]);
    return r;
}

// The teacher's record with the greatest date of the slot (the first met
// among equals); 0 when the teacher has none with a date above 0.
uint32_t RecordDateMax(uint32_t AProfesseur, TypeGenreImportExport AGenre) {
    TXiBasesProfesseurs& registre = Registre();
    uint32_t meilleur = 0;
    TDateTime dateMax = 0;
    for (uint32_t n : RecordsDuProfesseur(AProfesseur)) {
        const TypeBasesProfesseurs* r = registre.Contenu(n);
        if (r && r->InfosRecuperees[AGenre].Date > dateMax) {
            dateMax = r->InfosRecuperees[AGenre].Date;
            meilleur = n;
        }
    }
    return meilleur;
}

const TypeBasesProfesseurs* Record(uint32_t ANumero) { return ANumero ? Registre().Contenu(ANumero) : nullptr; }

bool ParcourirNumeros(const std::vector<uint32_t>& ANumeros, TRappelBaseProf ARappel, void* AData) {
    TXiBasesProfesseurs& registre = Registre();
    TCurseurSauve sauve(registre.GestionCourant());
    // The numbers are taken before the calls: the callback may delete the record it gets.
    for (uint32_t n : ANumeros) {
        if (!registre.ExisteArticle(n))
            continue;
        if (registre.GestionCourant())
            registre.GestionCourant()->Acceder(n);
        if (ARappel(n, AData))
            return true;
    }
    return false;
}

} // namespace

// --- Register

bool CreerHistoriqueBaseProf(uint32_t AProfesseur, uint32_t ANoGeneration, TypeVecteurBaseProfesseur AVecteur,
                             TDateTime ADate, const QString& AExecuteur, const TypeComptesBaseProf& AComptes,
                             TypeGenreImportExport AGenre, uint32_t* ANumeroCree) {
    uint32_t cree = 0;
    const bool ok = DansTransaction("CreerHistoriqueBaseProf", [&] {
        // Written directly to the register until the teacher-bases service exists.
        TXiBasesProfesseurs& registre = Registre();
        TypeBasesProfesseurs r;
        registre.InitialiserArticle(r);
        r.NumeroProfesseur = AProfesseur;
        r.NoGeneration = ANoGeneration;
        r.Vecteur = AVecteur;
        RemplirSlot(r.InfosRecuperees[AGenre], ADate, AExecuteur, AComptes);
        cree = registre.Creer(r);
        if (cree == 0)
            throw Exception(QStringLiteral("Création refusée dans la table des bases professeurs"));
    });
    if (ok && Registre().GestionCourant())
        Registre().GestionCourant()->Acceder(cree);
    if (ANumeroCree)
        *ANumeroCree = ok ? cree : 0;
    return ok;
}

bool ModifierHistoriqueBaseProf(uint32_t ANumero, const TypeBasesProfesseurs& AEnregistrement) {
    return DansTransaction("ModifierHistoriqueBaseProf", [&] {
        TCurseurSauve sauve(Registre().GestionCourant());
        Registre().VerifierArticle(ANumero);
        Registre().Modifier(ANumero, AEnregistrement);
    });
}

bool SupprimerHistoriquesBasesProf(const std::vector<uint32_t>& ANumeros) {
    if (ANumeros.empty())
        return true;
    return DansTransaction("SupprimerHistoriquesBasesProf", [&] {
        TCurseurSauve sauve(Registre().GestionCourant());
        for (uint32_t n : ANumeros) {
            Registre().VerifierArticle(n);
            Registre().Supprimer(n);
        }
    });
}

bool ParcourirBasesProf(TRappelBaseProf ARappel, void* AData) {
    TCardinalDynArray numeros = Registre().Numeros();
    std::vector<uint32_t> liste;
    for (uint32_t i = 0; i < uint32_t(numeros.Length()); ++i)
        liste.push_back(numeros[i]);
    return ParcourirNumeros(liste, ARappel, AData);
}

bool ParcourirBasesProfDuProfesseur(uint32_t AProfesseur, TRappelBaseProf ARappel, void* AData) {
    return ParcourirNumeros(RecordsDuProfesseur(AProfesseur), ARappel, AData);
}

TDateTime DateDerniereGeneration(uint32_t AProfesseur) {
    const TypeBasesProfesseurs* r = Record(RecordDateMax(AProfesseur, ExportBaseProfesseur));
    return r ? r->InfosRecuperees[ExportBaseProfesseur].Date : 0;
}

TDateTime DateDernierImport(uint32_t AProfesseur) {
    const TypeBasesProfesseurs* r = Record(RecordDateMax(AProfesseur, ImportBaseProfesseur));
    return r ? r->InfosRecuperees[ImportBaseProfesseur].Date : 0;
}

uint32_t NumeroDerniereGeneration(uint32_t AProfesseur) {
    const TypeBasesProfesseurs* r = Record(RecordDateMax(AProfesseur, ExportBaseProfesseur));
    return r ? r->NoGeneration : 0;
}

uint32_t NbDevoirsDerniereGeneration(uint32_t AProfesseur) {
    const TypeBasesProfesseurs* r = Record(RecordDateMax(AProfesseur, ExportBaseProfesseur));
    return r ? r->InfosRecuperees[ExportBaseProfesseur].NbDevoirs : 0;
}

uint32_t DernierImport(uint32_t AProfesseur) { return RecordDateMax(AProfesseur, ImportBaseProfesseur); }

bool EnregistrerGenerationBaseProf(uint32_t AProfesseur, uint32_t ANoGeneration, TypeVecteurBaseProfesseur AVecteur,
                                   TDateTime ADate, const QString& AExecuteur) {
    TypeComptesBaseProf comptes;
    try {
        const std::vector<uint32_t> devoirs = DevoirsDuProfesseurNumero(AProfesseur);
        comptes.NbDevoirs = uint32_t(devoirs.size());
        for (uint32_t d : devoirs)
            comptes.NbNotes += NombreNotesDuDevoir(d);
        // Appreciations and student orientations are counted once their
        // counting operations exist; until then they count 0.
    } catch (const std::exception& e) {
        DebugLogger().logln(QStringLiteral("EnregistrerGenerationBaseProf : ") + QString::fromUtf8(e.what()));
        return false;
    }
    return CreerHistoriqueBaseProf(AProfesseur, ANoGeneration, AVecteur, ADate, AExecuteur, comptes,
                                   ExportBaseProfesseur);
}

bool EnregistrerImportBaseProf(uint32_t AProfesseur, uint32_t ANoGeneration, TDateTime ADate, const QString& AExecuteur,
                               const TypeComptesBaseProf& AComptes) {
    try {
        const uint32_t n = Registre().DerniereExportation(AProfesseur, ANoGeneration);
        TypeBasesProfesseurs r;
        if (n != 0 && Registre().LireArticleSiExiste(n, r)) {
            RemplirSlot(r.InfosRecuperees[ImportBaseProfesseur], ADate, AExecuteur, AComptes);
            return ModifierHistoriqueBaseProf(n, r);
        }
    } catch (const std::exception& e) {
        DebugLogger().logln(QStringLiteral("EnregistrerImportBaseProf : ") + QString::fromUtf8(e.what()));
        return false;
    }
    TCurseurSauve sauve(Registre().GestionCourant());
    return CreerHistoriqueBaseProf(AProfesseur, ANoGeneration, VBP_Aucun, ADate, AExecuteur, AComptes,
                                   ImportBaseProfesseur);
}

// --- Selection of the history

TSelectionExtractionBaseProf::TSelectionExtractionBaseProf(TBaseXiAmb* ABaseXi) : FBaseXi(ABaseXi) {
    FProfesseurs = TousLesProfesseurs();
    FDateMinExtraction = FBaseXi->ParametresAnnee().PremiereDate();
}

TypeEnsembleCardinal TSelectionExtractionBaseProf::TousLesProfesseurs() const {
    TypeEnsembleCardinal tous;
    FBaseXi->Xi<TXiProfesseur>().GetNumerosReels(tous);
    return tous;
}

uint32_t TSelectionExtractionBaseProf::MaxProfesseurs() const {
    return FBaseXi->Xi<TXiProfesseur>().NombreProfesseursReels();
}

void TSelectionExtractionBaseProf::Verifier() {
    const TypeEnsembleCardinal tous = TousLesProfesseurs();
    if (FTousLesProfs)
        FProfesseurs = tous;
    else
        FProfesseurs.Intersect(tous);
    const TDateTime premiere = FBaseXi->ParametresAnnee().PremiereDate();
    const TDateTime derniere = FBaseXi->ParametresAnnee().DerniereDate();
    if (FDateMinExtraction < premiere)
        FDateMinExtraction = premiere;
    else if (derniere >= premiere && FDateMinExtraction > derniere)
        FDateMinExtraction = derniere;
}

TypeEnsembleCardinal TSelectionExtractionBaseProf::Professeurs() {
    if (FProfesseurs.Count() == 0)
        FProfesseurs = TousLesProfesseurs();
    return FProfesseurs;
}

void TSelectionExtractionBaseProf::SetProfesseurs(const TypeEnsembleCardinal& AProfesseurs) {
    FProfesseurs = AProfesseurs;
    FTousLesProfs = uint32_t(FProfesseurs.Count()) >= MaxProfesseurs();
}

bool TSelectionExtractionBaseProf::ProfEstSelectionne(uint32_t AValeur) { return Professeurs().Contains(AValeur); }

// --- Rows of the history

namespace {

using TRecap = TypeRecapitulatifBasesProf;

int32_t Comparer(uint32_t A, uint32_t B) { return A < B ? -1 : (A > B ? 1 : 0); }
// Dates in decreasing order.
int32_t ComparerDateDecroissante(TDateTime A, TDateTime B) { return A > B ? -1 : (A < B ? 1 : 0); }

int32_t ComparerProfDateNumero(const TRecap& A, const TRecap& B, int32_t ANbChamps) {
    int32_t c = Comparer(A.RangProfesseur, B.RangProfesseur);
    if (c != 0 || ANbChamps == 1)
        return c;
    c = ComparerDateDecroissante(A.DateDeGeneration, B.DateDeGeneration);
    if (c != 0 || ANbChamps == 2)
        return c;
    return Comparer(A.NumeroDisqGeneration, B.NumeroDisqGeneration);
}

int32_t ComparerProfesseur(const TRecap& A, const TRecap& B, int32_t ANbChamps) {
    const int32_t c = Comparer(A.RangProfesseur, B.RangProfesseur);
    if (c != 0 || ANbChamps == 1)
        return c;
    return ComparerDateDecroissante(A.DateDeGeneration, B.DateDeGeneration);
}

int32_t ComparerDate(const TRecap& A, const TRecap& B, int32_t ANbChamps) {
    const int32_t c = ComparerDateDecroissante(A.DateDeGeneration, B.DateDeGeneration);
    if (c != 0 || ANbChamps == 1)
        return c;
    return Comparer(A.RangProfesseur, B.RangProfesseur);
}

std::unique_ptr<TXiRecapitulatifBasesProf>& Recapitulatif() {
    static std::unique_ptr<TXiRecapitulatifBasesProf> recapitulatif;
    return recapitulatif;
}

// 23:59 of the day of ADate.
TDateTime FinDuJour(TDateTime ADate) { return std::floor(ADate) + EncodeTime(23, 59, 0, 0); }

// Adds a header row unless one with the same key exists.
void AjouterEntete(TXiRecapitulatifBasesProf& ARecap, uint32_t ARang, TDateTime ADate) {
    TRecap entete;
    entete.RangProfesseur = ARang;
    entete.DateDeGeneration = ADate;
    if (ARecap.IndexProfDateNumero()->ChercherPremier(entete) == 0)
        ARecap.Ajouter(entete);
}

} // namespace

TXiRecapitulatifBasesProf::TXiRecapitulatifBasesProf() {
    FIndexProfDateNumero = CreerIndexComparaison(true, &ComparerProfDateNumero);
    FIndexProfesseur = CreerIndexComparaison(false, &ComparerProfesseur);
    FIndexDate = CreerIndexComparaison(false, &ComparerDate);
}

uint32_t TXiRecapitulatifBasesProf::ProfesseurDeRang(uint32_t ARang) const {
    return ARang >= 1 && ARang <= FOrdreProfesseurs.size() ? FOrdreProfesseurs[ARang - 1] : 0;
}

uint32_t TXiRecapitulatifBasesProf::RangDeProfesseur(uint32_t AProfesseur) const {
    const auto it = std::find(FOrdreProfesseurs.begin(), FOrdreProfesseurs.end(), AProfesseur);
    return it == FOrdreProfesseurs.end() ? 0 : uint32_t(it - FOrdreProfesseurs.begin()) + 1;
}

TXiRecapitulatifBasesProf* RecapitulatifBasesProf() { return Recapitulatif().get(); }

void LibererRecapitulatifBasesProf() { Recapitulatif().reset(); }

TXiRecapitulatifBasesProf& RemplirRecapitulatifBasesProf(TSelectionExtractionBaseProf& ASelection,
                                                         uint32_t AProfesseurConnecte, bool AParDate) {
    Recapitulatif() = std::make_unique<TXiRecapitulatifBasesProf>();
    TXiRecapitulatifBasesProf& recap = *Recapitulatif();
    TBaseXiAmb& base = Base();
    TXiProfesseur& professeurs = base.Xi<TXiProfesseur>();

    // The display order of the teachers: by name, then the built-in teachers.
    std::vector<uint32_t> ordre;
    TCardinalDynArray parNom;
    professeurs.GetNumerosReelsTriesParNom(parNom);
    for (uint32_t i = 0; i < uint32_t(parNom.Length()); ++i)
        ordre.push_back(parNom[i]);
    TCardinalDynArray tous = professeurs.Numeros();
    for (uint32_t i = 0; i < uint32_t(tous.Length()); ++i)
        if (std::find(ordre.begin(), ordre.end(), tous[i]) == ordre.end())
            ordre.push_back(tous[i]);
    recap.DefinirOrdreProfesseurs(std::move(ordre));

    TXiBasesProfesseurs& registre = base.Xi<TXiBasesProfesseurs>();
    TCardinalDynArray numeros = registre.Numeros();
    for (uint32_t i = 0; i < uint32_t(numeros.Length()); ++i) {
        const uint32_t n = numeros[i];
        const TypeBasesProfesseurs* r = registre.Contenu(n);
        if (!r)
            continue;
        const uint32_t prof = r->NumeroProfesseur;
        if (AProfesseurConnecte != 0 ? prof != AProfesseurConnecte : !ASelection.ProfEstSelectionne(prof))
            continue;
        const uint32_t rang = recap.RangDeProfesseur(prof);
        const TDateTime dateGeneration = r->InfosRecuperees[ExportBaseProfesseur].Date;

        TRecap ligne;
        ligne.RangProfesseur = rang;
        ligne.NumeroDisqGeneration = r->NoGeneration;
        ligne.DateDeGeneration = dateGeneration;
        ligne.NumeroBasesProfesseur = n;
        if (ASelection.FGenreExtraction == EBP_Derniere) {
            if (dateGeneration != DateDerniereGeneration(prof))
                continue;
            if (AParDate)
                AjouterEntete(recap, 0, FinDuJour(dateGeneration));
            const uint32_t dernier = DernierImport(prof);
            if (const TypeBasesProfesseurs* l = Record(dernier)) {
                ligne.DateDImportation = l->InfosRecuperees[ImportBaseProfesseur].Date;
                ligne.NumeroBaseProfDernierImport = dernier;
                ligne.NumeroDisqImportation = l->NoGeneration;
            }
        } else {
            if (ASelection.FGenreExtraction == EBP_SelonDate && !(dateGeneration > ASelection.FDateMinExtraction))
                continue;
            if (AParDate)
                AjouterEntete(recap, 0, FinDuJour(dateGeneration));
            else
                AjouterEntete(recap, rang, cDateEnteteProfesseur);
            ligne.NumeroDisqImportation = r->NoGeneration;
            ligne.DateDImportation = r->InfosRecuperees[ImportBaseProfesseur].Date;
        }
        // The register's unique generation key makes rows unique; a row met twice is kept once.
        if (recap.IndexProfDateNumero()->ChercherPremier(ligne) == 0)
            recap.Ajouter(ligne);
    }
    return recap;
}

namespace {

QString TexteDate(TDateTime ADate) {
    return ADate > 1 ? FormatDateTime(QStringLiteral("dd/mm/yy \"à\" hh:nn"), ADate) : QString();
}

QString TexteCompte(uint32_t AValeur) { return AValeur == 0 ? QString() : QString::number(AValeur); }

QString NomProfesseur(TBaseXiAmb& ABase, uint32_t AProfesseur) {
    const TypeProfesseur* p = AProfesseur ? ABase.Xi<TXiProfesseur>().Contenu(AProfesseur) : nullptr;
    if (!p)
        return QString();
    QStringList parties;
    if (const TypeCivilite* c = p->NumeroCivilite ? ABase.Xi<TXiCivilite>().Contenu(p->NumeroCivilite) : nullptr)
        if (!c->Nom.isEmpty())
            parties << c->Nom;
    if (!p->Nom.isEmpty())
        parties << p->Nom;
    if (!p->Prenom.isEmpty())
        parties << p->Prenom;
    return parties.join(QLatin1Char(' '));
}

} // namespace

QString TexteRecapitulatifBasesProf(const TXiRecapitulatifBasesProf& ARecapitulatif, uint32_t ANumeroLigne,
                                    TypeColonneRecapitulatifBasesProf AColonne, TypeGenreExtraction AGenre) {
    const TRecap* ligne = ARecapitulatif.Contenu(ANumeroLigne);
    if (!ligne)
        return QString();
    TBaseXiAmb& base = Base();
    if (ligne->NumeroDisqGeneration == 0) {
        // A header row: a day header shows its day in the date column.
        if (AColonne == CRBP_DateGeneration && ligne->RangProfesseur == 0)
            return FormatDateTime(QStringLiteral("dd/mm/yy"), ligne->DateDeGeneration);
        return QString();
    }
    TXiBasesProfesseurs& registre = base.Xi<TXiBasesProfesseurs>();
    const TypeBasesProfesseurs* generation = registre.Contenu(ligne->NumeroBasesProfesseur);
    const TypeBasesProfesseurs* import =
        registre.Contenu(AGenre == EBP_Derniere ? ligne->NumeroBaseProfDernierImport : ligne->NumeroBasesProfesseur);
    const TypeNbInfosRecuperees vide;
    const TypeNbInfosRecuperees& g = generation ? generation->InfosRecuperees[ExportBaseProfesseur] : vide;
    const TypeNbInfosRecuperees& i = import ? import->InfosRecuperees[ImportBaseProfesseur] : vide;
    switch (AColonne) {
    case CRBP_Professeur:
        return NomProfesseur(base, ARecapitulatif.ProfesseurDeRang(ligne->RangProfesseur));
    case CRBP_DateGeneration:
        return TexteDate(ligne->DateDeGeneration);
    case CRBP_DateImportation:
        return TexteDate(ligne->DateDImportation);
    case CRBP_Mode:
        if (generation && generation->Vecteur == VBP_Email)
            return QStringLiteral("E_Mail");
        if (generation && generation->Vecteur == VBP_Disquette)
            return QStringLiteral("disquette");
        return QString();
    case CRBP_ExecuteurGeneration:
        return g.NomExecuteur;
    case CRBP_ExecuteurImportation:
        return i.NomExecuteur;
    case CRBP_NbDevoirsGeneration:
        return TexteCompte(g.NbDevoirs);
    case CRBP_NbNotesGeneration:
        return TexteCompte(g.NbNotes);
    case CRBP_NbAppreciationsGeneration:
        return TexteCompte(g.NbAppreciations);
    case CRBP_NbOrientationsGeneration:
        return TexteCompte(g.NbOrientationsEleve);
    case CRBP_NbDevoirsImportation:
        return TexteCompte(i.NbDevoirs);
    case CRBP_NbNotesImportation:
        return TexteCompte(i.NbNotes);
    case CRBP_NbAppreciationsImportation:
        return TexteCompte(i.NbAppreciations);
    case CRBP_NbOrientationsImportation:
        return TexteCompte(i.NbOrientationsEleve);
    case CRBP_NumeroGeneration:
        return QString::number(ligne->NumeroDisqGeneration);
    case CRBP_NumeroImportation:
        return QString::number(ligne->NumeroDisqImportation);
    }
    return QString();
}

} // namespace vsm
