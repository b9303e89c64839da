#include "platform/win/Volumes.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <mntent.h>
#include <sys/statvfs.h>

#include <cstdio>

namespace vsm::win {

namespace {

bool EstPrefixeDeChemin(const QString& APoint, const QString& AChemin) {
    if (APoint == QLatin1String("/"))
        return AChemin.startsWith(u'/');
    return AChemin == APoint || AChemin.startsWith(APoint + u'/');
}

bool TypeDans(const QString& AType, std::initializer_list<const char*> ATypes) {
    for (const char* t : ATypes)
        if (AType == QLatin1String(t))
            return true;
    return false;
}

} // namespace

bool VolumeDuChemin(const QString& ACheminAbsolu, TInfosVolume& AInfos) {
    if (!ACheminAbsolu.startsWith(u'/'))
        return false;
    FILE* table = ::setmntent("/proc/self/mounts", "r");
    if (!table)
        return false;
    bool trouve = false;
    mntent entree{};
    char tampon[4096];
    while (::getmntent_r(table, &entree, tampon, sizeof(tampon))) {
        const QString point = QFile::decodeName(entree.mnt_dir);
        if (!EstPrefixeDeChemin(point, ACheminAbsolu))
            continue;
        // Later entries over the same point hide earlier ones.
        if (trouve && point.size() < AInfos.PointMontage.size())
            continue;
        AInfos.PointMontage = point;
        AInfos.TypeSysteme = QString::fromLocal8Bit(entree.mnt_type);
        AInfos.Peripherique = QFile::decodeName(entree.mnt_fsname);
        AInfos.LectureSeule = ::hasmntopt(&entree, "ro") != nullptr;
        trouve = true;
    }
    ::endmntent(table);
    return trouve;
}

uint32_t TypeVolume(const QString& APointMontage) {
    TInfosVolume infos;
    if (!QFileInfo(APointMontage).isDir() || !VolumeDuChemin(APointMontage, infos) ||
        infos.PointMontage != APointMontage)
        return DRIVE_NO_ROOT_DIR;
    const QString& type = infos.TypeSysteme;
    if (TypeDans(type, {"nfs", "nfs4", "cifs", "smb3", "smbfs", "9p", "afs", "ceph", "glusterfs", "davfs", "fuse.sshfs",
                        "fuse.davfs2"}))
        return DRIVE_REMOTE;
    if (TypeDans(type, {"iso9660", "udf"}))
        return DRIVE_CDROM;
    if (TypeDans(type, {"tmpfs", "ramfs"}))
        return DRIVE_RAMDISK;
    if (APointMontage.startsWith(QLatin1String("/media/")) || APointMontage.startsWith(QLatin1String("/run/media/")) ||
        APointMontage.startsWith(QLatin1String("/mnt/")))
        return DRIVE_REMOVABLE;
    return DRIVE_FIXED;
}

bool EspaceVolume(const QString& AChemin, uint64_t& ALibres, uint64_t& ATotal) {
    struct statvfs s {};
    if (::statvfs(QFile::encodeName(AChemin).constData(), &s) != 0)
        return false;
    ALibres = uint64_t(s.f_bavail) * s.f_frsize;
    ATotal = uint64_t(s.f_blocks) * s.f_frsize;
    return true;
}

} // namespace vsm::win
