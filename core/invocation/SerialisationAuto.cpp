#include "core/invocation/SerialisationAuto.h"

#include "core/invocation/SerialisateurParametreObject.h"
#include "core/invocation/SerialisateurParametreRaw.h"
#include "core/invocation/SerialisateurParametreRecord.h"
#include "core/invocation/SerialisateurParametreString.h"
#include "core/invocation/SerialisateurParametreTableau.h"

#include <cstring>

namespace vsm {

namespace {

template <class T, class... A>
IPtr<ISerialisateurParametre> Nouveau(A&&... AArgs) {
    return IPtr<ISerialisateurParametre>(Creer<T>(std::forward<A>(AArgs)...));
}

int32_t TailleOrdinale(const TTypeInfo* T) {
    switch (T->OrdType) {
    case TOrdType::otSByte:
    case TOrdType::otUByte:
        return 1;
    case TOrdType::otSWord:
    case TOrdType::otUWord:
        return 2;
    default:
        return 4;
    }
}

int32_t TailleReel(const TTypeInfo* T) {
    switch (T->FloatType) {
    case TFloatType::ftSingle:
        return 4;
    case TFloatType::ftExtended:
        return 10;
    default:
        return 8;
    }
}

} // namespace

IPtr<ISerialisateurParametre> SerialisateurDeType(const TTypeInfo* T, const TGUID* AGuidInterface) {
    if (!T)
        return nullptr;
    switch (T->Kind) {
    case tkInteger:
    case tkChar:
    case tkEnumeration:
    case tkWChar:
        return Nouveau<TSerialisateurParametreRaw>(TailleOrdinale(T));
    case tkFloat:
        return Nouveau<TSerialisateurParametreRaw>(TailleReel(T));
    case tkSet:
        return Nouveau<TSerialisateurParametreRaw>(int32_t((T->MaxValue - 8 * (T->MinValue / 8)) / 8 + 1));
    case tkClass:
        return Nouveau<TSerialisateurParametreObject>();
    case tkWString:
        return Nouveau<TSerialisateurParametreWideString>();
    case tkLString:
    case tkUString:
        return Nouveau<TSerialisateurParametreString>();
    case tkInt64:
        return Nouveau<TSerialisateurParametreRaw>(8);
    case tkInterface:
        return Nouveau<TSerialisateurParametreInterface>(AGuidInterface ? *AGuidInterface : IInterface::IID);
    case tkArray: {
        IPtr<ISerialisateurParametre> element = SerialisateurDeType(T->TypeElement);
        int64_t nombre = 1;
        for (const TDimensionType& d : T->Dimensions)
            nombre *= d.Max - d.Min + 1;
        if (!element || T->Dimensions.empty())
            return Nouveau<TSerialisateurParametreRaw>(T->Taille);
        auto* s = Creer<TSerialisateurParametreTableauTailleFixe>(int32_t(nombre));
        IPtr<ISerialisateurParametre> resultat(s);
        s->SetSerialisateurElements(element);
        return resultat;
    }
    case tkRecord: {
        if (T == &TypeInfoTGUID)
            return Nouveau<TSerialisateurParametreRaw>(16);
        if (std::strcmp(T->Nom, "TypeQuantiteViolation") == 0)
            return Nouveau<TSerialisateurParametreRaw>(T->Taille);
        auto* s = Creer<TSerialisateurParametreRecord>();
        IPtr<ISerialisateurParametre> resultat(s);
        s->SetTaille(T->Taille);
        for (const TChampType& c : T->Champs)
            s->AjouterChamp(QString::fromUtf8(c.Nom), c.Offset, SerialisateurDeType(c.Type));
        return resultat;
    }
    case tkDynArray: {
        const TOperationsVecteur* ops = OperationsVecteurDeType(T);
        if (!ops)
            return nullptr;
        IPtr<ISerialisateurParametre> element = SerialisateurDeType(T->TypeElement);
        if (!element)
            element = Nouveau<TSerialisateurParametreRaw>(T->TailleElement);
        auto* s = Creer<TSerialisateurParametreTableauDynamique>(ops);
        IPtr<ISerialisateurParametre> resultat(s);
        s->SetSerialisateurElements(element);
        return resultat;
    }
    default:
        return nullptr;
    }
}

IPtr<ISerialisateurParametre> SerialisateurTableauOuvert(const TTypeInfo* ATypeElement) {
    IPtr<ISerialisateurParametre> element = SerialisateurDeType(ATypeElement);
    if (!element)
        return nullptr;
    auto* s = Creer<TSerialisateurParametreTableauOuvert>();
    IPtr<ISerialisateurParametre> resultat(s);
    s->SetSerialisateurElements(element);
    return resultat;
}

// ---- building a description -----------------------------------------------

namespace {

bool ResultatParRegistre(const TTypeInfo* R) {
    switch (R->Kind) {
    case tkRecord:
    case tkSet:
        return R->Taille <= 4;
    case tkInterface:
    case tkWString:
    case tkLString:
    case tkUString:
    case tkDynArray:
        return false;
    default:
        return true;
    }
}

bool EstReel(const TTypeInfo* T) { return T && T->Kind == tkFloat; }

void DecrireParametre(TInfoMethodeServiceInvocable* AMethode, TInfoParametreServiceInvocable* AParametre,
                      const char* ANom, const TTypeInfo* AType, uint8_t ADrapeaux, const TGUID* AGuid,
                      bool AResultatDansRegistre) {
    AParametre->SetNom(QString::fromUtf8(ANom));
    AParametre->SetSerialisateur((ADrapeaux & pfArray) ? SerialisateurTableauOuvert(AType)
                                                       : SerialisateurDeType(AType, AGuid));
    if (AResultatDansRegistre) {
        AParametre->SetModes({mpSortant});
        AParametre->SetOffset(0);
        return;
    }
    const uint8_t drapeaux = ADrapeaux & (pfVar | pfConst | pfOut | pfAddress);
    TypeModesParametre modes;
    if (drapeaux == 0)
        modes = {mpEntrant};
    else if (drapeaux == pfAddress)
        modes = {mpEntrant, mpSortant};
    else if (drapeaux & pfVar)
        modes = {mpEntrant, mpSortant, mpParReference};
    else if (drapeaux & pfConst) {
        const int32_t taille = AParametre->Serialisateur() ? AParametre->TailleMemoireEx() : 0;
        if (!(ADrapeaux & pfArray) && !EstReel(AType) && taille > 4)
            modes = {mpEntrant, mpParReference};
        else
            modes = {mpEntrant};
    } else if (drapeaux & pfOut)
        modes = {mpSortant, mpParReference};
    AParametre->SetModes(modes);
    AParametre->SetOffset(AMethode->TaillePile() + 8);
    int32_t place = 4;
    if (!modes.Contient(mpParReference) && AParametre->Serialisateur())
        place = AParametre->TailleSurPile();
    AMethode->SetTaillePile(AMethode->TaillePile() + place);
}

void DecrireOperation(TInfoMethodeServiceInvocable* M, const TInfoTypeOperation& O) {
    M->SetNom(QString::fromUtf8(O.Nom));
    const bool safecall = O.Convention == TypeConventionAppel::ccSafeCall;
    const bool avecResultat = O.Resultat != nullptr;
    M->CreerInfoParametres((avecResultat ? 1 : 0) + int32_t(O.Parametres.size()) + (safecall ? 1 : 0));
    if (!safecall && avecResultat) {
        M->SetResultatDansEax(ResultatParRegistre(O.Resultat));
        DecrireParametre(M, M->IEmeInfoParametre(0), "Result", O.Resultat, pfOut, O.GuidResultat, M->ResultatDansEax());
    } else if (safecall) {
        M->SetResultatDansEax(true);
        TInfoParametreServiceInvocable* h = M->IEmeInfoParametre(0);
        h->SetNom(QStringLiteral("HResult"));
        h->SetModes({mpSortant});
        h->SetSerialisateur(IPtr<ISerialisateurParametre>(Creer<TSerialisateurParametreRaw>(4)));
        h->SetOffset(0);
    }
    M->NoterParametreInterface();
    const int32_t decalage = (avecResultat || safecall) ? 1 : 0;
    for (size_t j = 0; j < O.Parametres.size(); ++j) {
        const TInfoTypeParametre& p = O.Parametres[j];
        DecrireParametre(M, M->IEmeInfoParametre(int32_t(j) + decalage), p.Nom, p.Type, p.Drapeaux, p.GuidInterface,
                         false);
    }
    if (safecall && avecResultat)
        DecrireParametre(M, M->IEmeInfoParametre(M->NombreParametres() - 1), "Result", O.Resultat, pfOut,
                         O.GuidResultat, false);
}

void CollecterOperations(const TInfoTypeInterface* AType, std::vector<const TInfoTypeOperation*>& AOperations) {
    if (!AType)
        return;
    CollecterOperations(AType->Parent, AOperations);
    for (const TInfoTypeOperation& o : AType->Operations)
        AOperations.push_back(&o);
}

} // namespace

TInfoServiceInvocableAuto::TInfoServiceInvocableAuto(const TInfoTypeInterface* ATypeInfo) {
    if (!ATypeInfo)
        return;
    SetGuid(ATypeInfo->IID);
    SetNom(QString::fromUtf8(ATypeInfo->Nom));
    SetDispatch(ATypeInfo->Dispatch);
    std::vector<const TInfoTypeOperation*> operations;
    CollecterOperations(ATypeInfo, operations);
    SetNombreMethodes(int32_t(operations.size()) + 3);
    const char* basiques[] = {"QueryInterface", "_AddRef", "_Release"};
    const int32_t tailles[] = {12, 4, 4};
    for (int32_t i = 0; i < 3; ++i) {
        GetInfoMethodeDIndice(i)->SetNom(QString::fromLatin1(basiques[i]));
        GetInfoMethodeDIndice(i)->SetTaillePile(tailles[i]);
    }
    for (size_t i = 0; i < operations.size(); ++i)
        DecrireOperation(GetInfoMethodeDIndice(int32_t(i) + 3), *operations[i]);
}

} // namespace vsm
