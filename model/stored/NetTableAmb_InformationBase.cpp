#include "model/stored/NetTableAmb_InformationBase.h"

#include <QtCore/QStringList>

namespace vsm {

TypeInfoBaseOperation OperationInfoBaseAncienne(uint8_t AOrdinal, bool AAvant22) {
    // Operations were added at 33, 34 and 44 for 23, and at 64, 65 and 74
    // (the last) for 22.
    const int o = AOrdinal;
    if (o > (AAvant22 ? int(AIBO_ImportAscii) : int(BIBO_ImportEmploiDuTemps)))
        return IBO_NonDefini;
    if (o <= 32)
        return TypeInfoBaseOperation(o);
    if (o <= 41)
        return TypeInfoBaseOperation(o + 2);
    if (o <= 60 || !AAvant22)
        return TypeInfoBaseOperation(o + 3);
    return TypeInfoBaseOperation(o + 5);
}

void TNetInformationBaseAmbAvant22::CompleterLecture(const TypeNetInformationBaseAmbAvant22& ASource,
                                                     TypeInformationBase& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.Operation = OperationInfoBaseAncienne(uint8_t(ASource.Operation), true);
}

void TNetInformationBaseAmbAvant23::CompleterLecture(const TypeNetInformationBaseAmbAvant23& ASource,
                                                     TypeInformationBase& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.Operation = OperationInfoBaseAncienne(uint8_t(ASource.Operation), false);
}

namespace {

// The operation a grades file before 20 logged by its provenance and number.
struct TOperationProvenance {
    TypeGenreProvenance Provenance;
    int64_t Numero;
    TypeInfoBaseOperation Operation;
};
constexpr TOperationProvenance OperationsProvenance[] = {
    {DepuisKorvane, 0, IBO_Creation},
    {DepuisKorvane, 1, IBO_CreationDepuisAncienneBase},
    {DepuisKorvane, 2, IBO_ImportAbsRetBase},
    {DepuisKorvane, 22, IBO_ImportAbsRetBase},
    {DepuisKorvane, 3, IBO_ImportAbsRetDBF},
    {DepuisKorvane, 4, IBO_ImportMoyenne},
    {DepuisKorvane, 5, IBO_ImportFichiersAppreciation},
    {DepuisKorvane, 6, IBO_ImportMaquette},
    {DepuisKorvane, 66, IBO_ImportMaquette},
    {DepuisKorvane, 7, IBO_ImportAsciiEleve},
    {DepuisKorvane, 8, IBO_ImportAsciiLienGroupeEleve},
    {DepuisKorvane, 9, IBO_ImportOrientation},
    {DepuisKorvane, 99, IBO_ImportOrientation},
    {DepuisKorvane, 10, IBO_ImportMotifAbsRet},
    {DepuisKorvane, 1010, IBO_ImportMotifAbsRet},
    {DepuisKorvane, 11, IBO_ImportAppreciation},
    {DepuisKorvane, 1111, IBO_ImportAppreciation},
    {DepuisKorvane, 1120, IBO_ImportInspecteurs},
    {DepuisKorvane, 1121, IBO_ImportDisciplines},
    {DepuisKorvane, 1123, IBO_ImportLoginsMDPProfs},
    {DepuisKorvane, 1124, IBO_ImportLoginsMDPResponsables},
    {DepuisKorvane, 1125, IBO_ImportLoginsMDPEleves},
    {DepuisKorvane, 1126, IBO_ImportLoginsMDPPersonnels},
    {DepuisKorvane, 1127, IBO_ImportLoginsMDPInspecteurs},
    {DepuisGEP, 0, IBO_CreationGEP},
    {DepuisGEP, 1, IBO_ImportGEPEleve},
    {DepuisGEP, 2, IBO_ImportGEPMajEleve},
    {DepuisGEP, 3, IBO_ImportGEPMajProf},
    {DepuisGEP, 4, IBO_ImportGEPAbsRet},
    {DepuisGEP, 5, IBO_ImportGEPOrientation},
    {DepuisGEP, 6, IBO_ImportGEPProf},
    {DepuisTev, 0, IBO_CreationTEV},
    {DepuisTev, 1, IBO_ImportTEV},
    {DepuisTev, 2, IBO_ImportTEVMajEleve},
    {DepuisTev, 3, IBO_ImportTEVEleve},
    {DepuisTev, 4, IBO_ImportTEVMajProf},
    {DepuisTev, 5, IBO_ImportTEVAbsProf},
    {DepuisTev, 6, IBO_ImportTEVProf},
    {DepuisTev, 7, IBO_ImportTEVAuto},
    {DepuisAutre, 0, IBO_ImportCOBAAbs},
    {DepuisSN, 0, IBO_CreationSN},
    {DepuisSN, 1, IBO_ImportSN},
    {DepuisSN, 2, IBO_ImportSNMajEleve},
    {DepuisSN, 3, IBO_ImportSNEleve},
    {DepuisSN, 4, IBO_ImportSNAuto},
    {DepuisSconet, 0, IBO_CreationSCO},
    {DepuisSconet, 1, IBO_ImportSCO},
    {DepuisSconet, 2, IBO_ImportSCOMaj},
    {DepuisStsWeb, 0, IBO_CreationSTS},
    {DepuisStsWeb, 1, IBO_ImportSTSMaj},
};

TypeInfoBaseOperation OperationDeProvenance(TypeGenreProvenance AProvenance, int64_t ANumero) {
    for (const TOperationProvenance& o : OperationsProvenance)
        if (o.Provenance == AProvenance && o.Numero == ANumero)
            return o.Operation;
    return IBO_NonDefini;
}

} // namespace

void TNetInformationBaseKORAvantAmberon::CompleterLecture(const TypeNetInformationBaseKORAvantAmberon& ASource,
                                                          TypeInformationBase& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.ComplementInfo.clear();
    ADestination.ApplicationInfo = TypeInfoBaseApplication{};
    ADestination.ApplicationInfo.TypeAppli = IBTA_NonDefini;
    ADestination.ApplicationInfo.PaysDistribution = IBP_FRANCE;
    ADestination.BaseInfo = TypeInfoBaseVersion{};

    QString code = ASource.CodeImport;
    const qsizetype echec = code.indexOf(QLatin1String("-1:"));
    if (echec >= 0) {
        ADestination.ResultatOperation = IBR_Echec;
        code.remove(echec, 3);
        qsizetype debut = 0, fin = code.size();
        while (debut < fin && code[debut].unicode() <= 32)
            ++debut;
        while (fin > debut && code[fin - 1].unicode() <= 32)
            --fin;
        code = code.mid(debut, fin - debut);
    } else {
        ADestination.ResultatOperation = IBR_Ok;
    }

    if (ASource.ProvenanceInfo == DepuisAncienFormat) {
        ADestination.Operation = IBO_Conversion;
        uint32_t* numeros[] = {&ADestination.BaseInfo.NoVersion, &ADestination.BaseInfo.NoSousVersion,
                               &ADestination.BaseInfo.NoRelease};
        const QStringList parties = code.split(QLatin1Char('.'));
        for (qsizetype i = 0; i < parties.size() && i < 3; ++i) {
            bool ok = false;
            const uint32_t n = parties[i].toUInt(&ok);
            if (!ok)
                break;
            *numeros[i] = n;
        }
        if (ADestination.BaseInfo.NoVersion != 0)
            ADestination.BaseInfo.NomApplication = QStringLiteral("KORVANE");
        return;
    }
    bool ok = false;
    const int64_t n = code.toLongLong(&ok);
    ADestination.Operation = ok ? OperationDeProvenance(ASource.ProvenanceInfo, n) : IBO_NonDefini;
}

} // namespace vsm
