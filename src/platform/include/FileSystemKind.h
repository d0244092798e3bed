#pragma once
// File systems whose files live elsewhere: on another machine (NFS, SMB, 9P, Ceph, AFS, ...) or
// in a program of the machine's own (FUSE: sshfs, bindfs, virtiofs). The kernel does not report
// what other machines change there, and a page of such a file that the kernel mapped can fail
// after it was mapped (the server gone, a short answer).

namespace platform {

// Whether a file system of that type (statfs's f_type) is one of those.
inline bool isRemoteFileSystem(unsigned long type)
{
    switch (type & 0xFFFFFFFFUL) {
    case 0x6969UL:     // NFS
    case 0x517BUL:     // SMB
    case 0xFF534D42UL: // CIFS
    case 0xFE534D42UL: // SMB2
    case 0x65735546UL: // FUSE (sshfs, bindfs, virtiofs and the like)
    case 0x65735543UL: // FUSE control
    case 0x01021997UL: // 9P
    case 0x00C36400UL: // Ceph
    case 0x5346414FUL: // AFS
    case 0x6B414653UL: // kAFS
    case 0x73757245UL: // Coda
    case 0x564CUL:     // NCP
    case 0x47504653UL: // GPFS
    case 0x0BD00BD0UL: // Lustre
        return true;
    default:
        return false;
    }
}

} // namespace platform
