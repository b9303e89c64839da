#include "model/stored/NetTableAmb_Classe.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_ClasseHistorique.h"
#include "model/tables/TableAmb_ContraintesClasse.h"
#include "model/tables/TableAmb_EtablissementBase.h"
#include "model/tables/TableAmb_MaquetteReleve.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"
#include "core/options/Type_ProduitOrvandel.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "store/net/NetBase.h"
#include "store/net/NetXi.h"

namespace vsm {

namespace {

// New constraints with the table's defaults; 0 when the base has no such table.
uint32_t NouvellesContraintesClasse(TBaseXi* ABase) {
    auto* contraintes = TableNetDansBase<TXiContraintesClasse>(ABase);
    if (!contraintes)
        return 0;
    auto* table = static_cast<TXiContraintesClasse*>(contraintes);
    TypeContraintesClasse c;
    table->InitialiserArticle(c);
    return table->Creer(c);
}

// The default rows of the table of class TXi, with creation allowed.
template <class TXi>
void AppliquerArticlesInitiaux(TBaseXi* ABase) {
    if (TXiClientServeur_* table = TableNetDansBase<TXi>(ABase))
        ABase->CreerArticlesInitiaux(table->ClasseTable(), false);
}

// The council dates of a class read from a grades file, to the converter
// that puts them on the class's periods once the base is read.
void DonnerDatesConseils(const TNetXi& ANet, uint32_t AIdentClasse, TypeGenreNotation AGenre,
                         const TDateTime (&ADates)[3]) {
    if (auto* dates = ConvertisseurNomme<TConvertisseurClasseKORDateConseils>(
            ANet.Convertisseurs(), QString::fromUtf16(NomConvertisseurClasseDateConseils)))
        dates->AjouterDates(AIdentClasse, AGenre, ADates);
}

} // namespace

// --- Converters of grades files

void TConvertisseurClasseKORDateConseils::AjouterDates(uint32_t AIdentClasse, TypeGenreNotation AGenre,
                                                       const TDateTime (&ADates)[3]) {
    auto ajouter = [&](TypeGenrePeriodeNotation APeriode, int AIndice) {
        FEntrees.push_back({AIdentClasse, APeriode, ADates[AIndice]});
    };
    switch (AGenre) {
    case TypeGenreNotation::Trimestrielle:
        ajouter(pnTrimestre1, 1);
        ajouter(pnTrimestre2, 2);
        ajouter(pnTrimestre3, 0);
        break;
    case TypeGenreNotation::Semestrielle:
        ajouter(pnSemestre1, 1);
        ajouter(pnSemestre2, 2);
        break;
    case TypeGenreNotation::Annuelle:
        ajouter(pnAnnuelle, 0);
        break;
    default:
        break;
    }
}

void TConvertisseurClasseKORDateConseils::Traiter(IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    auto* classes = static_cast<TXiClasse*>(TableNetDansBase<TXiClasse>(FBase));
    auto* periodes = static_cast<TXiPeriodeNotation*>(TableNetDansBase<TXiPeriodeNotation>(FBase));
    auto* relations = static_cast<TXiRelationPeriodeNotationClasse*>(
        TableNetDansBase<TXiRelationPeriodeNotationClasse>(FBase));
    if (!classes || !periodes || !relations)
        return;
    for (const TEntree& e : FEntrees) {
        const uint32_t classe = classes->NumeroDIdent(e.IdentClasse);
        const uint32_t periode = periodes->GetNumeroPeriodeOfficielle(e.Genre);
        const uint32_t relation = classe && periode ? relations->ChercherParClasseEtPeriode(classe, periode) : 0;
        TypeRelationPeriodeNotationClasse r;
        if (!relation || !relations->LireArticleSiExiste(relation, r))
            continue;
        r.DateConseilSaisie = e.Date;
        relations->Modifier(relation, r);
    }
}

void ApresInstanciationClasse(TNetBase* ANetBase, TNetXi* ANet) {
    TDictionnaireConvertisseurs* convertisseurs = ANetBase ? ANetBase->Convertisseurs() : nullptr;
    if (!convertisseurs || !ANet || ANetBase->GenreProduit() != POV_KORVANE)
        return;
    const TypeVersion version = ANetBase->GetVersionBase();
    const QString dates = QString::fromUtf16(NomConvertisseurClasseDateConseils);
    if (version < TypeVersion({20}, QString()) && !convertisseurs->ContainsKey(dates))
        convertisseurs->AjouterConvertisseur(dates, IPtr<IInterface>(static_cast<IConvertisseurPostLecture*>(
                                                        Creer<TConvertisseurClasseKORDateConseils>(ANetBase->BaseXi()))));
    const QString historiques = QString::fromUtf16(NomConvertisseurClasseHistorique);
    if (version < TypeVersion({12}, QString()) && !convertisseurs->ContainsKey(historiques))
        convertisseurs->AjouterConvertisseur(historiques, IPtr<IInterface>(static_cast<ITranslateurCardinal*>(
                                                              Creer<TConvertisseurClasseHistorique>())));
}

// --- Current layout

bool TNetClasse::NiveauEtMaquetteObligatoires(const TypeNetClasse&, uint8_t AGenre) {
    return AGenre != GenreConversionCreation;
}

bool TNetClasse::NiveauEtMaquetteObligatoires(const TypeClasse& ASource, uint8_t AGenre) {
    if (AGenre == GenreConversionCreation)
        return false;
    auto* classes = dynamic_cast<TXiClasse*>(Xi());
    return !(classes && classes->EstClasseVide(classes->NumeroDIdent(ASource.Ident)));
}

// --- Grades files before 12

void TNetClasseKORAvant12_0_0::AvantLecture(IPtr<IErreur>& AErreur) {
    TNetClasseKORAvant12_0_0_Base::AvantLecture(AErreur);
    AppliquerArticlesInitiaux<TXiEtablissementBase>(BaseXi());
}

void TNetClasseKORAvant12_0_0::CompleterLecture(const TypeNetClasseKORAvant12_0_0& ASource,
                                                TypeClasse& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    if (auto* niveaux = static_cast<TXiNiveau*>(TableNetDansBase<TXiNiveau>(BaseXi()))) {
        TypeNiveau niveau;
        if (ADestination.NumeroNiveau != 0 && niveaux->LireArticleSiExiste(ADestination.NumeroNiveau, niveau) &&
            niveau.Libelle.isEmpty())
            ADestination.NumeroNiveau = 0;
    }
    auto* separation = ConvertisseurNomme<TConvertisseurClasseHistorique>(
        Convertisseurs(), QString::fromUtf16(NomConvertisseurClasseHistorique));
    if (separation)
        separation->AjouterInfos(ASource.Ident, {ADestination.NumeroNiveau});
    if (!ASource.Historique) {
        ADestination.NumeroContraintes = NouvellesContraintesClasse(BaseXi());
        DonnerDatesConseils(*this, ASource.Ident, ASource.GenreNotation, ASource.DatesConseil);
        if (separation)
            separation->AjouterOuRemplacer(ASource.Ident, ASource.Ident, false);
        return;
    }
    // A class of an earlier year: kept as a historical class, the record left out.
    if (auto* historiques = static_cast<TXiClasseHistorique*>(TableNetDansBase<TXiClasseHistorique>(BaseXi()))) {
        TypeClasseHistorique h;
        historiques->InitialiserArticle(h);
        h.Nom = ADestination.Nom;
        h.NumeroNiveau = ADestination.NumeroNiveau;
        try {
            const uint32_t numero = historiques->Creer(h);
            if (separation)
                separation->AjouterOuRemplacer(ASource.Ident, historiques->IdentDeNumero(numero), true);
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("%1 : classe historique %2 non créée : %3")
                                    .arg(Nom(), ADestination.Nom, e.Message()));
        }
    }
    AErreur = IPtr<IErreur>(Creer<TErreurAbandonLectureArticle>());
}

// --- Grades files from 12 to 20

void TNetClasseKORAvantAmberon::CompleterLecture(const TypeNetClasseKORAvantAmberon& ASource,
                                                 TypeClasse& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.NumeroContraintes = NouvellesContraintesClasse(BaseXi());
    DonnerDatesConseils(*this, ASource.Ident, ASource.GenreNotation, ASource.DatesConseil);
}

// --- Timetable files before 20

void TNetClasseTEVAvantAmberon::AvantLecture(IPtr<IErreur>& AErreur) {
    TNetClasseTEVAvantAmberon_Base::AvantLecture(AErreur);
    AppliquerArticlesInitiaux<TXiMaquetteReleve>(BaseXi());
}

void TNetClasseTEVAvantAmberon::CompleterLecture(const TypeNetClasseTEVAvantAmberon&, TypeClasse& ADestination,
                                                 IPtr<IErreur>&, uint8_t) {
    auto* profs = static_cast<TXiProfesseur*>(TableNetDansBase<TXiProfesseur>(BaseXi()));
    const uint32_t parDefaut = profs ? profs->NumeroProfesseurParDefaut() : 0;
    if (parDefaut == 0)
        return;
    if (ADestination.NumeroProfPrincipal == parDefaut)
        ADestination.NumeroProfPrincipal = 0;
    if (ADestination.NumeroProfPrincipal2 == parDefaut)
        ADestination.NumeroProfPrincipal2 = 0;
}

// --- The empty class

void TGestionnaireArticlesInitiauxClasse::Initialiser(bool ASansCreation) {
    auto* classes = BaseXiAmb() ? static_cast<TXiClasse*>(TableNetDansBase<TXiClasse>(BaseXiAmb())) : nullptr;
    if (!classes)
        return;
    try {
        uint32_t numero = classes->GetNumeroClasseVideDOrigine();
        if (numero == 0) {
            numero = classes->ChercherParNom(QString());
            if (numero != 0 && !ASansCreation) {
                TypeClasse c;
                classes->LireArticle(numero, c);
                c.OrigineCreation = OCCL_Vide;
                classes->Modifier(numero, c);
            }
        }
        if (numero == 0 && !ASansCreation) {
            TypeClasse c;
            classes->InitialiserArticle(c);
            c.OrigineCreation = OCCL_Vide;
            c.Nom.clear();
            // As the class service makes a class: with constraints of its own.
            c.NumeroContraintes = NouvellesContraintesClasse(BaseXiAmb());
            numero = classes->Creer(c);
        }
        if (numero != 0)
            classes->SetNumeroClasseVide(numero);
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("Classe vide : %1").arg(e.Message()));
    }
}

} // namespace vsm
