#include "model/stored/NetTableAmb_Historique.h"

#include "model/tables/TableAmb_Etablissement.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "store/xi/BaseXi.h"

namespace vsm {

namespace {

// A resource an older grades file kept apart when it had left: the named
// converter gives its ident in this base and whether it lies in the history
// table (an unknown resource: ident 0, current table). AGenre receives that
// table's kind; the result is its number there.
template <class E>
uint32_t RessourceSeparee(const TNetXi& ANet, const char16_t* AConvertisseur, uint32_t AIdent,
                          const TTypeInfo* AEnumeration, E ACourant, E AHistorique, bool AObligatoire, E& AGenre,
                          IPtr<IErreur>& AErreur) {
    bool historique = false;
    uint32_t ident = 0;
    if (auto* c = ConvertisseurNomme<TConvertisseurRessourceHistorique>(ANet.Convertisseurs(),
                                                                        QString::fromUtf16(AConvertisseur)))
        ident = c->Traduire(AIdent, historique);
    AGenre = historique ? AHistorique : ACourant;
    TXiClientServeur_* table =
        ANet.BaseXi() ? ANet.BaseXi()->AssociationGenres().TableDuGenre(AEnumeration, uint32_t(AGenre)) : nullptr;
    return ConvertirIdentEnNumero(table, ident, AObligatoire, 0, false, AErreur, ANet.Xi());
}

uint32_t EleveSepare(const TNetXi& ANet, uint32_t AIdent, TypeHistorique& ADestination, IPtr<IErreur>& AErreur) {
    return RessourceSeparee(ANet, NomConvertisseurEleveHistorique, AIdent, &TypeInfoTypeGenreEleveHistorique, EH_Eleve,
                            EH_EleveHistorique, true, ADestination.GenreEleveHistorique, AErreur);
}

} // namespace

void TNetHistoriqueKORAvantAmberon::CompleterLecture(const TypeNetHistoriqueKORAvantAmberon& ASource,
                                                     TypeHistorique& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.NumeroEleve = EleveSepare(*this, ASource.IdentEleve, ADestination, AErreur);
}

void TNetHistoriqueKORAvant12_0_0::CompleterLecture(const TypeNetHistoriqueKORAvant12_0_0& ASource,
                                                    TypeHistorique& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.NumeroEleve = EleveSepare(*this, ASource.IdentEleve, ADestination, AErreur);
    ADestination.NumeroProfesseur =
        RessourceSeparee(*this, NomConvertisseurProfesseurHistorique, ASource.IdentProfesseur,
                         &TypeInfoTypeGenreProfesseurHistorique, PH_Professeur, PH_ProfesseurHistorique, false,
                         ADestination.GenreProfesseurHistorique, AErreur);
    TDictionnaireConvertisseurs* convertisseurs = Convertisseurs();
    const uint32_t etablissement =
        convertisseurs ? convertisseurs->Translater(QString::fromUtf16(NomTranslateurEtablissementsSupprimes),
                                                    ASource.IdentEtablissement)
                       : 0;
    ADestination.NumeroEtablissement = ConvertirIdentEnNumero(TableNetDansBase<TXiEtablissement>(BaseXi()),
                                                              etablissement, false, 0, false, AErreur, Xi());
    ADestination.NumeroClasse =
        RessourceSeparee(*this, NomConvertisseurClasseHistorique, ASource.IdentClasse,
                         &TypeInfoTypeGenreClasseHistorique, CH_Classe, CH_ClasseHistorique, false,
                         ADestination.GenreClasseHistorique, AErreur);
}

} // namespace vsm
