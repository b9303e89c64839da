#include "model/stored/NetTableAmb_RelationMatiereMEF.h"

#include "model/tables/TableAmb_RelationMatiereMEF.h"
#include "store/net/NetBase.h"

namespace vsm {

void TNetRelationMatiereMEF::CompleterLecture(const TypeNetRelationMatiereMEF& ASource,
                                              TypeRelationMatiereMEF& ADestination, IPtr<IErreur>& AErreur,
                                              uint8_t AGenre) {
    if (AGenre == GenreConversionCreation && NetBase() && NetBase()->AEtat(ENB_LectureEnCours)) {
        ADestination.NumeroRelationMere = 0;
        return;
    }
    ADestination.NumeroRelationMere = ConvertirIdentEnNumero(TableNetDansBase<TXiRelationMatiereMEF>(BaseXi()),
                                                             ASource.IdentRelationMere, false, 0, false, AErreur, Xi());
}

// A mother stores its own ident as its mother's: the record's ident is the
// article's, so the mother is the article itself exactly when their idents agree.
void TNetRelationMatiereMEF::CompleterEcriture(const TypeRelationMatiereMEF& ASource,
                                               TypeNetRelationMatiereMEF& ADestination, IPtr<IErreur>& AErreur,
                                               uint8_t) {
    ADestination.IdentRelationMere = ConvertirNumeroEnIdent(TableNetDansBase<TXiRelationMatiereMEF>(BaseXi()),
                                                            ASource.NumeroRelationMere, false, 0, false, AErreur, Xi());
    ADestination.EstMere = ASource.NumeroRelationMere != 0 && ADestination.IdentRelationMere == ASource.Ident;
}

void TNetRelationMatiereMEF::ApresInsertionLecture(const void* ATampon, uint32_t ANumero, IPtr<IErreur>& AErreur,
                                                   void* AEnregistrement) {
    TNetRelationMatiereMEF_Base::ApresInsertionLecture(ATampon, ANumero, AErreur, AEnregistrement);
    auto* relations = static_cast<TXiRelationMatiereMEF*>(TableNetDansBase<TXiRelationMatiereMEF>(BaseXi()));
    TypeRelationMatiereMEF r;
    if (!ATampon || !static_cast<const TypeNetRelationMatiereMEF*>(ATampon)->EstMere || !relations ||
        !relations->LireArticleSiExiste(ANumero, r) || r.NumeroRelationMere == ANumero)
        return;
    r.NumeroRelationMere = ANumero;
    try {
        relations->Modifier(ANumero, r);
    } catch (const Exception& e) {
        AjouterErreurLecture(*this, u"TNetRelationMatiereMEF", e.Message(), AErreur);
    }
}

} // namespace vsm
