// Reading an strace log of connect/sendto/sendmsg/sendmmsg/openat calls:
// every socket address a process named and every file it opened, and the
// ones that leave the machine or look up a host name.

// The resolver daemon's socket: any use of it is a host lookup.
const RESOLVED_SOCKET = /^\/run\/systemd\/resolve\//;
// The name service cache's socket serves users and services as well as
// hosts, and what is asked cannot be told from the trace. A failed connect
// leaves the lookup to the files (checked below); one that succeeds fails
// the check, as it could hide a host lookup.
const NSCD_SOCKET = /^\/(var\/)?run\/nscd\/socket$/;
// Files that glibc reads for a host-name lookup and for no other.
const HOST_LOOKUP_FILES = ["/etc/hosts", "/etc/resolv.conf", "/etc/host.conf"];

// The log's calls one per line: a call that another process interrupted
// ("<unfinished ...>") is joined with the line that resumes it.
function wholeCalls(log) {
  const open = new Map();
  const calls = [];
  for (const line of log.split("\n")) {
    const pid = /^(\d+)\s/.exec(line)?.[1];
    if (line.endsWith(" <unfinished ...>")) {
      open.set(pid, line.slice(0, -" <unfinished ...>".length));
      continue;
    }
    const resumed = /^\d+\s+<\.\.\. \w+ resumed>(.*)$/.exec(line);
    if (resumed && open.has(pid)) {
      calls.push(open.get(pid) + resumed[1]);
      open.delete(pid);
      continue;
    }
    calls.push(line);
  }
  return [...calls, ...open.values()];
}

// One entry per socket address in the log: { pid, call, family, host, port, path, failed, line }.
export function socketAddresses(log) {
  const found = [];
  for (const line of wholeCalls(log)) {
    const head = /^(\d+)\s+(\w+)/.exec(line);
    if (!head) continue;
    for (const match of line.matchAll(/\{sa_family=AF_(\w+)([^{}]*)\}/g)) {
      const [, family, rest] = match;
      found.push({
        pid: Number(head[1]),
        call: head[2],
        family,
        host: /(?:inet_addr|inet_pton\(AF_INET6,)\s*\(?"([^"]*)"/.exec(rest)?.[1],
        port: Number(/htons\((\d+)\)/.exec(rest)?.[1] ?? NaN),
        path: /sun_path=@?"([^"]*)"/.exec(rest)?.[1],
        failed: /\)\s*= -1 /.test(line),
        line,
      });
    }
  }
  return found;
}

const isLoopback = (host) =>
  /^127\./.test(host ?? "") || host === "::1" || /^::ffff:127\./.test(host ?? "");

// Why an address is not allowed, or undefined: local sockets (X11, D-Bus,
// the engine's own) and loopback (the driver's automation socket) are; a
// netlink socket talks to the kernel only; AF_UNSPEC on connect dissolves
// an association. DNS (port 53) and the resolver daemons' sockets are not,
// even on loopback.
export function offence(address) {
  switch (address.family) {
    case "UNIX":
      if (RESOLVED_SOCKET.test(address.path ?? "")) return "host lookup";
      if (NSCD_SOCKET.test(address.path ?? "") && !address.failed) return "name service cache";
      return undefined;
    case "INET":
    case "INET6":
      if (address.port === 53) return "DNS";
      return isLoopback(address.host) ? undefined : "network";
    case "NETLINK":
    case "UNSPEC":
      return undefined;
    default:
      return `address family AF_${address.family}`;
  }
}

// Host-lookup files opened, as "pid path" lines.
export function hostLookupFiles(log) {
  const found = [];
  for (const line of wholeCalls(log)) {
    const match = /^(\d+)\s+openat\([^,]*, "([^"]*)"/.exec(line);
    if (match && HOST_LOOKUP_FILES.includes(match[2])) found.push(`${match[1]} ${match[2]}`);
  }
  return found;
}
