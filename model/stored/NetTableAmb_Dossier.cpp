#include "model/stored/NetTableAmb_Dossier.h"

#include "model/stored/NetTableAmb_TexteKorAvant1200.h"

#include "model/tables/TableAmb_Dossier.h"
#include "model/tables/TableAmb_Personnel.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "store/net/NetBase.h"

namespace vsm {

namespace {

IPtr<IErreur> Abandon() { return IPtr<IErreur>(Creer<TErreurAbandonLectureArticle>()); }

TConvertisseurEleveHistorique* ConvertisseurEleves(const TNetXi& ANet) {
    return ConvertisseurNomme<TConvertisseurEleveHistorique>(ANet.Convertisseurs(),
                                                             QString::fromUtf16(NomConvertisseurEleveHistorique));
}

// The end of the reading of a file of a grades file before 20: a file whose
// student came out 0 loses the errors gathered so far; if that student went
// to the history, the file is dropped (and recorded as such).
void FinLectureDossierAvantAmberon(const TNetXi& ANet, uint32_t AIdentDossier, uint32_t AIdentEleve,
                                   const TypeDossier& ADestination, IPtr<IErreur>& AErreur) {
    if (ADestination.NumeroEleve != 0)
        return;
    AErreur = nullptr;
    TConvertisseurEleveHistorique* eleves = ConvertisseurEleves(ANet);
    bool historique = false;
    if (eleves && AIdentEleve != 0)
        eleves->Traduire(AIdentEleve, historique);
    if (!historique)
        return;
    eleves->AjouterDossierEcarte(AIdentDossier);
    AErreur = Abandon();
}

// Kinds of element: up to the summonses (ADerniere).
bool ElementAdmis(TypeGenreElementDossier AGenre, TypeGenreElementDossier ADernier) {
    return uint8_t(AGenre) <= uint8_t(ADernier);
}

} // namespace

// --- Files

void TNetDossierKORAvant12_0_0::CompleterLecture(const TypeNetDossierKORAvant12_0_0& ASource,
                                                 TypeDossier& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    TDictionnaireConvertisseurs* convertisseurs = Convertisseurs();
    const uint32_t personnel =
        convertisseurs ? convertisseurs->Translater(QString::fromUtf16(NomTranslateurAgentKorEnPersonnel),
                                                    ASource.IdentAgent)
                       : 0;
    ADestination.NumeroPersonnel = ConvertirIdentEnNumero(TableNetDansBase<TXiPersonnel>(BaseXi()), personnel, false,
                                                          0, false, AErreur, Xi());
    ADestination.NumeroProfesseur = 0;
    FinLectureDossierAvantAmberon(*this, ASource.Ident, ASource.IdentEleve, ADestination, AErreur);
}

void TNetDossierKORAvantAmberon::CompleterLecture(const TypeNetDossierKORAvantAmberon& ASource,
                                                  TypeDossier& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.NumeroProfesseur = 0;
    FinLectureDossierAvantAmberon(*this, ASource.Ident, ASource.IdentEleve, ADestination, AErreur);
}

// --- Elements of files

void TNetElementDossier::CompleterLecture(const TypeNetElementDossier& ASource, TypeElementDossier& ADestination,
                                          IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.NumeroElement =
        ElementAdmis(ASource.GenreElement, GE_ConvocationVS)
            ? ConvertirIdentEnNumeroParGenre(BaseXi(), &TypeInfoTypeGenreElementDossier,
                                             uint32_t(ASource.GenreElement), u"Article inexistant",
                                             ASource.IdentElement, true, AErreur, Xi())
            : 0;
}

void TNetElementDossier::CompleterEcriture(const TypeElementDossier& ASource, TypeNetElementDossier& ADestination,
                                           IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.IdentElement =
        ElementAdmis(ASource.GenreElement, GE_ConvocationVS)
            ? ConvertirNumeroEnIdentParGenre(BaseXi(), &TypeInfoTypeGenreElementDossier,
                                             uint32_t(ASource.GenreElement), u"Article inexistant",
                                             ASource.NumeroElement, true, AErreur, Xi())
            : 0;
}

void TNetElementDossierKORAvantAmberon::CompleterLecture(const TypeNetElementDossierKORAvantAmberon& ASource,
                                                         TypeElementDossier& ADestination, IPtr<IErreur>& AErreur,
                                                         uint8_t) {
    ADestination.NumeroElement =
        ElementAdmis(ASource.GenreElement, GE_Communication)
            ? ConvertirIdentEnNumeroParGenre(BaseXi(), &TypeInfoTypeGenreElementDossier,
                                             uint32_t(ASource.GenreElement), u"Article inexistant",
                                             ASource.IdentElement, true, AErreur, Xi())
            : 0;
    TConvertisseurEleveHistorique* eleves = ConvertisseurEleves(*this);
    if (ADestination.NumeroDossier == 0) {
        AErreur = nullptr;
        if (eleves && eleves->DossierEcarte(ASource.IdentDossier))
            AErreur = Abandon();
    }
    if (ADestination.NumeroElement == 0) {
        AErreur = nullptr;
        const bool ecarte =
            eleves && ((ASource.GenreElement == GE_Sanction && eleves->SanctionEcartee(ASource.IdentElement)) ||
                       (ASource.GenreElement == GE_Communication && eleves->CommunicationEcartee(ASource.IdentElement)));
        if (ecarte)
            AErreur = Abandon();
    }
}

// --- Medical files

// The comments lie in the old text table (section "TEXTE" of these files).
void TNetDossierMedicalKORAvant12_0_0::CompleterLecture(const TypeNetDossierMedicalKORAvant12_0_0& ASource,
                                                        TypeDossierMedical& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.Commentaire = TexteKorAvant1200DIdent(BaseXi(), ASource.IdentCommentaire, Xi());
    ADestination.CommentaireParent = TexteKorAvant1200DIdent(BaseXi(), ASource.IdentCommentaireParent, Xi());
}

// --- Category renumbering

TypeGenreCategorieDossier TConvertisseurTypeGenreCategoriePourDossierAMBAvant22::CategorieRenumerotee(
    TypeGenreCategorieDossier AAncienne) {
    switch (uint8_t(AAncienne)) {
    case 1:
        return CD_Sante;
    case 2:
        return CD_Social;
    case 3:
        return CD_Divers;
    case 4:
        return CD_Stage;
    case 5:
        return CD_Aucun;
    default:
        return AAncienne;
    }
}

void TConvertisseurTypeGenreCategoriePourDossierAMBAvant22::Traiter(IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    auto* dossiers = static_cast<TXiDossier*>(TableNetDansBase<TXiDossier>(FBase));
    if (!dossiers)
        return;
    for (uint32_t numero : dossiers->NumerosParIdent()) {
        TypeDossier d;
        if (!dossiers->LireArticleSiExiste(numero, d))
            continue;
        const TypeGenreCategorieDossier categorie = CategorieRenumerotee(d.GenreCategorieDossier);
        if (categorie == d.GenreCategorieDossier)
            continue;
        d.GenreCategorieDossier = categorie;
        dossiers->Modifier(numero, d);
    }
}

void ApresInstanciationDossier(TNetBase* ANetBase, TNetXi*) {
    TDictionnaireConvertisseurs* convertisseurs = ANetBase ? ANetBase->Convertisseurs() : nullptr;
    if (!convertisseurs || !(ANetBase->GetVersionBase() < TypeVersion({22}, QString())))
        return;
    const QString nom = QString::fromUtf16(NomConvertisseurCategorieDossierAvant22);
    if (!convertisseurs->ContainsKey(nom))
        convertisseurs->AjouterConvertisseur(
            nom, IPtr<IInterface>(static_cast<IConvertisseurPostLecture*>(
                     Creer<TConvertisseurTypeGenreCategoriePourDossierAMBAvant22>(ANetBase->BaseXi()))));
}

} // namespace vsm
