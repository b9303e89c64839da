#include "model/stored/NetTableAmb_DocumentJoint.h"

#include "model/tables/TableCP_FichierExterne.h"

namespace vsm {

namespace {

TXiClientServeur_* FichiersExternes(const TNetXi& ANet) { return TableNetDansBase<TXiFichierExterne>(ANet.BaseXi()); }

// A nature out of the enumeration reads as a link to a web address.
TypeNatureLienExterne NatureLue(uint32_t AValeur) { return AValeur == uint32_t(DJ_Fichier) ? DJ_Fichier : DJ_URL; }

} // namespace

void LireLienExterne(const TNetXi& ANet, const TypeNetLienExterne& ASource, TypeLienExterne& ADestination,
                     IPtr<IErreur>& AErreur) {
    ADestination.NatureDocument = NatureLue(ASource.NatureDocument);
    ADestination.LibellePublie = ASource.LibellePublie;
    ADestination.AdressePhysique = ASource.AdressePhysique;
    ADestination.NumeroFichierExterne = ConvertirIdentEnNumero(FichiersExternes(ANet), ASource.IdentFichierExterne,
                                                               false, 0, false, AErreur, ANet.Xi());
}

void EcrireLienExterne(const TNetXi& ANet, const TypeLienExterne& ASource, TypeNetLienExterne& ADestination,
                       IPtr<IErreur>& AErreur) {
    ADestination.NatureDocument = uint16_t(ASource.NatureDocument);
    ADestination.LibellePublie = ASource.LibellePublie;
    ADestination.AdressePhysique = ASource.AdressePhysique;
    ADestination.IdentFichierExterne = ConvertirNumeroEnIdent(FichiersExternes(ANet), ASource.NumeroFichierExterne,
                                                              false, 0, false, AErreur, ANet.Xi());
}

void TNetDocJointEtablissement::CompleterLecture(const TypeNetDocJointEtablissement& ASource,
                                                 TypeDocJointEtablissement& ADestination, IPtr<IErreur>& AErreur,
                                                 uint8_t) {
    LireLienExterne(*this, ASource.LienExterne, ADestination.LienExterne, AErreur);
}

void TNetDocJointEtablissement::CompleterEcriture(const TypeDocJointEtablissement& ASource,
                                                  TypeNetDocJointEtablissement& ADestination, IPtr<IErreur>& AErreur,
                                                  uint8_t) {
    EcrireLienExterne(*this, ASource.LienExterne, ADestination.LienExterne, AErreur);
}

void TNetDocumentJoint::CompleterLecture(const TypeNetDocumentJoint& ASource, TypeDocumentJoint& ADestination,
                                         IPtr<IErreur>& AErreur, uint8_t) {
    LireLienExterne(*this, ASource.LienExterne, ADestination.LienExterne, AErreur);
}

void TNetDocumentJoint::CompleterEcriture(const TypeDocumentJoint& ASource, TypeNetDocumentJoint& ADestination,
                                          IPtr<IErreur>& AErreur, uint8_t) {
    EcrireLienExterne(*this, ASource.LienExterne, ADestination.LienExterne, AErreur);
}

void TNetDocumentJointKORAvant12_0_0::CompleterLecture(const TypeNetDocumentJointKORAvant12_0_0& ASource,
                                                       TypeDocumentJoint& ADestination, IPtr<IErreur>& AErreur,
                                                       uint8_t) {
    TypeNetLienExterne lien;
    lien.NatureDocument = uint16_t(ASource.NatureDocument);
    lien.LibellePublie = ASource.LibellePublie;
    lien.AdressePhysique = ASource.AdressePhysique;
    lien.IdentFichierExterne = ASource.IdentFichierExterne;
    LireLienExterne(*this, lien, ADestination.LienExterne, AErreur);
}

} // namespace vsm
