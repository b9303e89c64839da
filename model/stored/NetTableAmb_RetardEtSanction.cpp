#include "model/stored/NetTableAmb_RetardEtSanction.h"

#include "model/stored/NetTableAmb_Dossier.h"
#include "model/tables/TableAmb_Personnel.h"
#include "store/net/ConvertisseurRessourceHistorique.h"

namespace vsm {

namespace {

constexpr char16_t IndividuInexistant[] = u"Individu inexistant";

bool IndividuAvecTable(TypeGenreIndividu AGenre) { return AGenre == tGI_Personnel || AGenre == tGI_Professeur; }

uint32_t LireIndividu(TNetXiAmbConversions& ANet, const char16_t* AClasse, TypeGenreIndividu AGenreIndividu,
                      uint32_t AIdent, IPtr<IErreur>& AErreur) {
    if (AGenreIndividu == tGI_Administratif)
        return 0;
    if (!IndividuAvecTable(AGenreIndividu)) {
        AjouterErreurLecture(ANet, AClasse, QString::fromUtf16(IndividuInexistant), AErreur);
        return 0;
    }
    return ConvertirIdentEnNumeroParGenre(ANet.BaseXi(), &TypeInfoTypeGenreIndividu, uint32_t(AGenreIndividu),
                                          IndividuInexistant, AIdent, true, AErreur, ANet.Xi());
}

// A sanction of a gradebook file before 20 without student: the errors so far
// are dropped; when the student went to the history, the sanction is set
// aside and not read.
void FinLectureSanctionAvantAmberon(const TNetXi& ANet, uint32_t AIdentSanction, uint32_t AIdentEleve,
                                    const TypeSanction& ADestination, IPtr<IErreur>& AErreur) {
    if (ADestination.NumeroEleve != 0)
        return;
    AErreur = nullptr;
    auto* eleves = ConvertisseurNomme<TConvertisseurEleveHistorique>(
        ANet.Convertisseurs(), QString::fromUtf16(NomConvertisseurEleveHistorique));
    bool historique = false;
    if (eleves && AIdentEleve != 0)
        eleves->Traduire(AIdentEleve, historique);
    if (!historique)
        return;
    eleves->AjouterSanctionEcartee(AIdentSanction);
    AErreur = IPtr<IErreur>(Creer<TErreurAbandonLectureArticle>());
}

} // namespace

float NombreDeJoursSanctionAncienne(float ADuree, uint8_t AGenreDuree) {
    switch (AGenreDuree) {
    case 0:
        return ADuree;
    case 1:
        return ADuree * 7;
    case 2:
        return ADuree * 30;
    default:
        return 0;
    }
}

void TNetSanction::CompleterLecture(const TypeNetSanction& ASource, TypeSanction& ADestination, IPtr<IErreur>& AErreur,
                                    uint8_t) {
    ADestination.NumeroIndividu =
        LireIndividu(*this, u"TNetSanction", ASource.GenreIndividu, ASource.IdentIndividu, AErreur);
}

void TNetSanction::CompleterEcriture(const TypeSanction& ASource, TypeNetSanction& ADestination, IPtr<IErreur>& AErreur,
                                     uint8_t) {
    ADestination.IdentIndividu = 0;
    if (ASource.GenreIndividu == tGI_Administratif)
        return;
    if (!IndividuAvecTable(ASource.GenreIndividu)) {
        AjouterErreurEcriture(*this, QString::fromUtf16(IndividuInexistant), AErreur);
        return;
    }
    ADestination.IdentIndividu =
        ConvertirNumeroEnIdentParGenre(BaseXi(), &TypeInfoTypeGenreIndividu, uint32_t(ASource.GenreIndividu),
                                       IndividuInexistant, ASource.NumeroIndividu, true, AErreur, Xi());
}

void TNetSanctionAmbAvant23_0_0::CompleterLecture(const TypeNetSanctionAmbAvant23_0_0& ASource,
                                                  TypeSanction& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.NumeroIndividu =
        LireIndividu(*this, u"TNetSanctionAmbAvant23_0_0", ASource.GenreIndividu, ASource.IdentIndividu, AErreur);
    ADestination.PublicationWeb = false;
}

void TNetSanctionAmberonAvant22_0_0::CompleterLecture(const TypeNetSanctionAmberonAvant22_0_0& ASource,
                                                      TypeSanction& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.NombreDeJours = NombreDeJoursSanctionAncienne(ASource.Duree, ASource.GenreDuree);
    ADestination.DateEffective = ASource.DateDemande;
}

void TNetSanctionKORAvantAmberon::CompleterLecture(const TypeNetSanctionKORAvantAmberon& ASource,
                                                   TypeSanction& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.NombreDeJours = NombreDeJoursSanctionAncienne(ASource.Duree, ASource.GenreDuree);
    ADestination.DateEffective = ASource.DateDemande;
    FinLectureSanctionAvantAmberon(*this, ASource.Ident, ASource.IdentEleve, ADestination, AErreur);
}

void TNetSanctionKORAvant12_0_0::CompleterLecture(const TypeNetSanctionKORAvant12_0_0& ASource,
                                                  TypeSanction& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.NombreDeJours = NombreDeJoursSanctionAncienne(ASource.Duree, ASource.GenreDuree);
    ADestination.DateEffective = ASource.DateDemande;
    TDictionnaireConvertisseurs* convertisseurs = Convertisseurs();
    const uint32_t personnel =
        convertisseurs
            ? convertisseurs->Translater(QString::fromUtf16(NomTranslateurAgentKorEnPersonnel), ASource.IdentAgent)
            : 0;
    ADestination.NumeroPersonnel =
        ConvertirIdentEnNumero(TableNetDansBase<TXiPersonnel>(BaseXi()), personnel, false, 0, false, AErreur, Xi());
    FinLectureSanctionAvantAmberon(*this, ASource.Ident, ASource.IdentEleve, ADestination, AErreur);
}

} // namespace vsm
